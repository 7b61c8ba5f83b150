#pragma once

#include "foundation/Prelude.h"

// Adjustments for a screen that is at least twice as tall as it is wide. On any other they change nothing.
// Canvases need none: on such a screen they match its width by themselves.
namespace game {

// Keeps its node's camera to the reference proportions, with bands above and below.
class CameraAuto : public Component {
public:
    void Configure(const Config& fields) override;
    void OnCreate() override;

private:
    float referHeight = 1024;
    float referWidth = 512;
};

// Moves its widget by `anchor`.
class ResponsiveUI : public Component {
public:
    void Configure(const Config& fields) override { fields.Read("anchor", anchor); }
    void OnCreate() override;
    void OnStart() override;

private:
    int ratioScreen = 0;
    Vec2 normalAnchor{0};
    Vec2 anchor{0};
};

}  // namespace game
