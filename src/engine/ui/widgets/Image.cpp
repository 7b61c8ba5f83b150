/*
 * Measures and draws a sprite or a plain colour in a widget's box. Draw picks among a solid fill,
 * a nine-slice, a covering picture and a whole or partly filled one, with IsSliced and PictureArea
 * settling the shape. DrawnArea, SolidArea and SpritePlace retrace those choices without painting,
 * so a change to Draw's branches has to be made there as well. The fade is tracked across Draw
 * calls in appearedAt_ and hasWaited_, which SetSprite resets.
 */
#include "engine/ui/widgets/Image.h"

#include "engine/scene/World.h"
#include "engine/ui/Brush.h"
#include "engine/ui/layout/Attributes.h"

namespace engine {
namespace {

// The part of a unit square that a straight fill covers.
Rect FilledShare(Image::FillFrom from, float fill) {
    // y runs upwards. Radial takes the default, so a plain colour with a radial fill is filled
    // from the left.
    switch (from) {
        case Image::FillFrom::Right: return {{1 - fill, 0}, {1, 1}};
        case Image::FillFrom::Bottom: return {{0, 0}, {1, fill}};
        case Image::FillFrom::Top: return {{0, 1 - fill}, {1, 1}};
        default: return {{0, 0}, {fill, 1}};
    }
}

Rect PartOf(const Rect& area, const Rect& share) {
    // An area from 100 to 300 with a share of 0.25 to 0.5 gives 150 to 200.
    return {area.min + share.min * area.Size(), area.min + share.max * area.Size()};
}

}  // namespace

void Image::SetSprite(std::string name) {
    // An unknown name leaves the picture out. With solid_ off, the colour tints the picture
    // instead of filling the box.
    sprite_ = FindSprite(name) ? std::move(name) : "";
    solid_ = false;
    hasWaited_ = false;
    appearedAt_.reset();
}

void Image::Read(Attributes& attributes) {
    const bool pivotsLikeArt = attributes.TakeIf("pivot", "art");
    Widget::Read(attributes);
    const bool hasSprite = attributes.ReadSprite("sprite", sprite_);
    // The colour is read first so that it is kept beside a sprite, which it then tints.
    solid_ = attributes.Read("color", color) && !hasSprite;
    attributes.Read("mode", mode);
    attributes.Read("fill", fill);
    attributes.Read("fillFrom", fillFrom);
    attributes.Read("fadeIn", fadeIn);
    attributes.Read("points", points);
    if (const Sprite* sprite = FindSprite(sprite_); sprite && pivotsLikeArt)
        pivot = hinge = sprite->pivot / sprite->size;
}

Vec2 Image::ContentSize(std::optional<float> atWidth) const {
    const Sprite* sprite = FindSprite(sprite_);
    if (!sprite) return Vec2{0};
    // A panel with children asks for no room of its own.
    if (sprite->HasBorder()) return GetNode().Children().empty() ? sprite->size : Vec2{0};
    if (mode == Mode::Stretch) return sprite->size;
    // A 200 by 100 sprite at width 50 asks for 50 by 25.
    if (atWidth) return sprite->size * (*atWidth / sprite->size.x);
    return height.kind == Length::Kind::Pixels ? sprite->size * (height.pixels / sprite->size.y) : sprite->size;
}

void Image::Draw(Brush& brush) {
    if (!(fill > 0)) return;
    if (solid_) return brush.painter.Fill(brush.place, FilledArea(), brush.Tint(color));
    const Sprite* sprite = FindSprite(sprite_);
    if (!sprite || Box().IsEmpty()) return;

    const Rect area = PictureArea(*sprite);
    // A copy, so that the fade does not reach the caller's brush.
    Brush shown = brush;
    shown.alpha *= Appearance(brush, *sprite, area);
    if (!(shown.alpha > 0)) return;

    if (IsSliced(*sprite)) {
        shown.painter.DrawSliced(*sprite, shown.place, FilledArea(), shown.Tint(color));
    } else if (mode == Mode::Cover) {
        // The picture may spill over the box, so only its middle is drawn: a 100 by 50 box and a
        // square sprite give an area of 100 by 100 and a share of 1 by 0.5.
        shown.painter.DrawPart(*sprite, shown.place, area, Rect::Around(Vec2{0.5f}, Box().Size() / area.Size()),
                               shown.Tint(color));
    } else {
        DrawShare(shown, *sprite, area);
    }
}

bool Image::IsPicture() const {
    const Sprite* sprite = solid_ ? nullptr : FindSprite(sprite_);
    return sprite && !IsSliced(*sprite);
}

Rect Image::DrawnArea() const {
    if (!(fill > 0) || Box().IsEmpty()) return {};
    if (solid_) return FilledArea();
    const Sprite* sprite = FindSprite(sprite_);
    if (!sprite) return {};
    if (IsSliced(*sprite)) return FilledArea();
    if (mode == Mode::Cover) return Box();
    const Rect area = PictureArea(*sprite);
    // A radial fill counts as the whole picture's area, whatever its share.
    return fill >= 1 || fillFrom == FillFrom::Radial ? area : PartOf(area, FilledShare(fillFrom, fill));
}

Rect Image::SolidArea() const {
    const Rect drawn = DrawnArea();
    if (!IsPicture() || drawn.IsEmpty()) return drawn;
    const Sprite& sprite = *FindSprite(sprite_);
    return PartOf(PictureArea(sprite), The<Sprites>().SolidShare(sprite)).Intersection(drawn);
}

std::optional<Transform> Image::SpritePlace() const {
    const Sprite* sprite = solid_ ? nullptr : FindSprite(sprite_);
    if (!sprite || IsSliced(*sprite) || mode == Mode::Cover || fill < 1 || Box().IsEmpty()) return {};
    const Rect picture = PictureArea(*sprite);
    const Vec2 scale = picture.Size() / sprite->size;
    // Puts the lower corner of the sprite's own area on that of the picture.
    return Transform{{scale.x, 0}, {0, scale.y}, picture.min - sprite->Area().min * scale};
}

bool Image::IsSliced(const Sprite& sprite) const {
    return mode == Mode::Auto && sprite.HasBorder() && fillFrom != FillFrom::Radial;
}

// The whole sprite's rectangle: the box when it is stretched over it, and else the sprite's shape fitted into the box
// or covering it.
Rect Image::PictureArea(const Sprite& sprite) const {
    if (IsSliced(sprite) || mode == Mode::Stretch) return Box();
    // A 200 by 100 box and a 50 by 50 sprite have ratios 4 and 2: fitting gives 100 by 100,
    // covering 200 by 200.
    const Vec2 ratio = Box().Size() / sprite.size;
    const float scale = mode == Mode::Cover ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y);
    return Rect::Around(Box().Centre(), sprite.size * scale);
}

Rect Image::FilledArea() const {
    return PartOf(Box(), FilledShare(fillFrom, std::min(fill, 1.0f)));
}

// From 0 while the picture is not ready to 1 once it has faded in. One that was ready from the start shows at once.
float Image::Appearance(Brush& brush, const Sprite& sprite, const Rect& area) {
    if (!(fadeIn > 0)) return 1;
    const double now = World::Current().time.real;
    if (!appearedAt_) {
        if (!brush.painter.IsReady(sprite, brush.place, area)) {
            hasWaited_ = true;
            return 0;
        }
        // For a picture ready at the first ask the start is set back by fadeIn, so the share below
        // is already 1.
        appearedAt_ = hasWaited_ ? now : now - fadeIn;
    }
    return static_cast<float>(std::clamp((now - *appearedAt_) / fadeIn, 0.0, 1.0));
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
