#include "engine/ui/widgets/Image.h"

#include "engine/ui/Brush.h"
#include "engine/ui/layout/Attributes.h"

namespace engine {
namespace {

// The part of a unit square that a straight fill covers.
Rect FilledShare(Image::FillFrom from, float fill) {
    switch (from) {
        case Image::FillFrom::Right: return {{1 - fill, 0}, {1, 1}};
        case Image::FillFrom::Bottom: return {{0, 0}, {1, fill}};
        case Image::FillFrom::Top: return {{0, 1 - fill}, {1, 1}};
        default: return {{0, 0}, {fill, 1}};
    }
}

Rect PartOf(const Rect& area, const Rect& share) {
    return {area.min + share.min * area.Size(), area.min + share.max * area.Size()};
}

}  // namespace

void Image::SetSprite(std::string name) {
    sprite_ = FindSprite(name) ? std::move(name) : "";
    solid_ = false;
}

void Image::Read(Attributes& attributes) {
    const bool pivotsLikeArt = attributes.TakeIf("pivot", "art");
    Widget::Read(attributes);
    const bool hasSprite = attributes.ReadSprite("sprite", sprite_);
    solid_ = attributes.Read("color", color) && !hasSprite;
    attributes.Read("mode", mode);
    attributes.Read("fill", fill);
    attributes.Read("fillFrom", fillFrom);
    if (const Sprite* sprite = FindSprite(sprite_); sprite && pivotsLikeArt)
        pivot = hinge = sprite->pivot / sprite->size;
}

Vec2 Image::ContentSize(std::optional<float> atWidth) const {
    const Sprite* sprite = FindSprite(sprite_);
    if (!sprite) return Vec2{0};
    if (sprite->HasBorder()) return GetNode().Children().empty() ? sprite->size : Vec2{0};
    if (mode == Mode::Stretch) return sprite->size;
    if (atWidth) return sprite->size * (*atWidth / sprite->size.x);
    return height.kind == Length::Kind::Pixels ? sprite->size * (height.pixels / sprite->size.y) : sprite->size;
}

void Image::Draw(Brush& brush) {
    if (!(fill > 0)) return;
    const Rect filled = PartOf(Box(), FilledShare(fillFrom, std::min(fill, 1.0f)));
    if (solid_) return brush.painter.Fill(brush.place, filled, brush.Tint(color));
    const Sprite* sprite = FindSprite(sprite_);
    if (!sprite || Box().IsEmpty()) return;

    const Vec2 ratio = Box().Size() / sprite->size;
    if (mode == Mode::Auto && sprite->HasBorder() && fillFrom != FillFrom::Radial) {
        brush.painter.DrawSliced(*sprite, brush.place, filled, brush.Tint(color));
    } else if (mode == Mode::Stretch) {
        DrawShare(brush, *sprite, Box());
    } else if (mode == Mode::Cover) {
        const Vec2 size = sprite->size * std::max(ratio.x, ratio.y);
        brush.painter.DrawPart(*sprite, brush.place, Rect::Around(Box().Centre(), size),
                               Rect::Around(Vec2{0.5f}, Box().Size() / size), brush.Tint(color));
    } else {
        DrawShare(brush, *sprite, Rect::Around(Box().Centre(), sprite->size * std::min(ratio.x, ratio.y)));
    }
}

void Image::DrawShare(Brush& brush, const Sprite& sprite, const Rect& area) const {
    if (fill >= 1) {
        brush.painter.DrawStretched(sprite, brush.place, area, brush.Tint(color));
    } else if (fillFrom == FillFrom::Radial) {
        brush.painter.DrawRadial(sprite, brush.place, area, -fill, brush.Tint(color));
    } else {
        brush.painter.DrawPart(sprite, brush.place, area, FilledShare(fillFrom, fill), brush.Tint(color));
    }
}

}  // namespace engine
