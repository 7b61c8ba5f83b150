#pragma once

#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "foundation/Prelude.h"

namespace game {

// A picture that reaches across whatever the camera sees: repeated side by side, or else stretched.
class Strip : public SpriteRenderer {
public:
    explicit Strip(bool stretched) : stretched_(stretched) {}

    float period = 0;  // from one copy to the next, when there are gaps between them

    void Draw(Painter& painter, const Transform& place, Color tint) override;

private:
    bool stretched_;
};

// Moves its layer along with the camera, so that it seems far away.
class BackgroundScroller : public Component {
public:
    float scrollRatio = 1;  // 1 stays with the field and 0 with the screen

    void OnStart() override;
    void HandleChangeAmount(float value) { GetNode().position.x += (1 - scrollRatio) * value; }
};

// Drifts a strip across the sky. It jumps back by three of its periods, which cannot be seen.
class Parallax : public Component {
public:
    Parallax(float period, float unitsPerStep) : length(period), speed(unitsPerStep) {}

    void OnStart() override;
    void OnUpdate() override;

private:
    float length;
    float speed;
    float maxX = 0;
};

// Deals its sprites out among the sprite renderers below it, so that no two battles have quite the same ground.
class MapDetail : public Component {
public:
    void Configure(const Config& fields) override { fields.Read("spritesLst", spritesLst); }
    void OnStart() override;

private:
    std::vector<std::string> spritesLst;
};

}  // namespace game
