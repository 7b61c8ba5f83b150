/*
 * Chooses how to draw a sprite from its size, fill and border, working in the sprite's pixels
 * until kFromPixels leads to world units. Draw and Area both stop at a null sprite before they
 * reach Stretch, which needs one.
 */
#include "engine/render/SpriteRenderer.h"

namespace engine {

void SpriteRenderer::Configure(const Config& fields) {
    Renderer::Configure(fields);
    if (fields.Has("sprite")) SetSprite(fields.Get<std::string>("sprite"));
    if (fields.Has("size")) size = fields.Get<Vec2>("size");
    fields.ReadOptional("blend", blend);
}

void SpriteRenderer::Draw(Painter& painter, const Transform& place, Color tint) {
    if (!sprite) return;
    const Transform pixels = place * kFromPixels;
    if (!size && fill >= 1) return painter.Draw(*sprite, pixels, tint, blend);

    const Rect area = StretchedArea();
    if (sprite->HasBorder()) {
        painter.DrawSliced(*sprite, pixels, FilledPart(area), tint, std::min(1.0f, Stretch().y));
    } else if (fill < 1) {
        painter.DrawPart(*sprite, pixels, area, {{0, 0}, {fill, 1}}, tint);
    } else {
        painter.DrawStretched(*sprite, pixels, area, tint, blend);
    }
}

Rect SpriteRenderer::Area() const {
    return sprite ? kFromPixels.Bounds(FilledPart(StretchedArea())) : Rect{};
}

// A sprite of 200 by 50 pixels with a size of 4 by 1 units is stretched by 2 both ways; without a
// size the stretch is 1.
Vec2 SpriteRenderer::Stretch() const {
    return Size() * kPixelsPerUnit / sprite->size;
}

// The pivot is the origin here, so scaling both corners keeps it on the node.
Rect SpriteRenderer::StretchedArea() const {
    const Vec2 stretch = Stretch();
    return {sprite->Area().min * stretch, sprite->Area().max * stretch};
}

Rect SpriteRenderer::FilledPart(Rect area) const {
    area.max.x = area.min.x + area.Size().x * std::clamp(fill, 0.0f, 1.0f);
    return area;
}

Vec2 SpriteRenderer::Size() const {
    return size.value_or(sprite ? sprite->size / kPixelsPerUnit : Vec2{0});
}

}  // namespace engine
