#pragma once

#include <optional>
#include <string_view>

#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"

namespace engine {

// A sprite with its pivot on the node. Template fields: "sprite", "size", "blend", and those of a Renderer.
class SpriteRenderer : public Renderer {
public:
    const Sprite* sprite = nullptr;
    std::optional<Vec2> size;  // in world units, in place of the natural size; a sprite with a border is sliced
    float fill = 1;            // the share of the width that shows, from the left: a health bar
    Blend blend = Blend::Normal;

    void Configure(const Config& fields) override;
    void Draw(Painter& painter, const Transform& place, Color tint) override;
    Rect Area() const override;

    void SetSprite(std::string_view name) { sprite = FindSprite(name); }

    // In world units, before the node's scale.
    Vec2 Size() const;

private:
    // In the sprite's pixels, before the node's scale.
    Vec2 Stretch() const;
    Rect StretchedArea() const;
    Rect FilledPart(Rect area) const;
};

}  // namespace engine
