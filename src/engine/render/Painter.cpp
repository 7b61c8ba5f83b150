/*
 * Turns sprites, glyphs, text and fills into tinted quads and triangles in screen pixels, and
 * hands them to the device. A typical call joins its `place` to the current view, gives up if
 * nothing would show, chooses the scale at which the picture is wanted, fetches a region from the
 * texture cache and maps shares of that region onto the area. All calls share the view and the
 * stack of clips. BeginFrame sets up both, so it has to come before any drawing, and EndFrame
 * flushes the device.
 */
#include "engine/render/Painter.h"

#include <array>

#include "engine/render/TextureCache.h"

namespace engine {
namespace {

constexpr Rect kWhole{{0, 0}, {1, 1}};
// One step of an 8-bit alpha; a fainter colour is treated as invisible.
constexpr float kLeastAlpha = 1.0f / 255;

// A picture that is stretched more than this one way (a sky, a bar) has no detail that way to be rasterised for.
constexpr float kMostEvenStretch = 1.4f;

// A fill of more screen pixels than this is cheaper without a texture, and an opaque band of a picture cheaper without
// blending, even though that ends the batch.
constexpr float kLargeFill = 200 * 200;

// Colour is multiplied by alpha here, and an additive one then gets alpha 0, so that premultiplied
// blending adds it without dimming what is behind. (1, 0.5, 0) at alpha 0.5 becomes 128, 64, 0,
// with 128 as its alpha, or 0 when additive.
std::array<std::uint8_t, 4> Premultiplied(Color color, Blend blend) {
    const float alpha = std::clamp(color.a, 0.0f, 1.0f) * 255;
    const auto byte = [](float value) { return static_cast<std::uint8_t>(std::clamp(value + 0.5f, 0.0f, 255.0f)); };
    return {byte(color.r * alpha), byte(color.g * alpha), byte(color.b * alpha),
            byte(blend == Blend::Additive ? 0 : alpha)};
}

Vec2 PointAt(const Rect& rect, Vec2 share) {
    return rect.min + rect.Size() * share;
}

Rect PartOf(const Rect& rect, const Rect& share) {
    return {PointAt(rect, share.min), PointAt(rect, share.max)};
}

float Area(const Rect& rect) {
    return rect.Size().x * rect.Size().y;
}

// Screen pixels per unit along each axis. Being lengths, they ignore rotation and mirroring.
Vec2 ScaleOf(const Transform& transform) {
    return {glm::length(transform.xAxis), glm::length(transform.yAxis)};
}

bool IsUpright(const Transform& transform) {
    return transform.xAxis.y == 0 && transform.yAxis.x == 0;
}

// The nearest point that falls between screen pixels, where an edge is sharp.
Vec2 Snapped(const Transform& toScreen, Vec2 point) {
    // A turned edge has no row of pixels to settle on, and the division below undoes only a
    // transform without rotation.
    if (!IsUpright(toScreen)) return point;
    // Rounds on the screen and goes back to the space of `point`: with an origin of 10 and a scale
    // of 2, 3.3 lands on 16.6, is rounded to 17 and returns as 3.5.
    return (glm::round(toScreen * point) - toScreen.origin) / Vec2{toScreen.xAxis.x, toScreen.yAxis.y};
}

// Where a hand that has gone `turns` clockwise from the top meets the edge of the unit square.
Vec2 EdgeAt(float turns) {
    const Vec2 hand{std::sin(turns * 360 * kRadiansPerDegree), std::cos(turns * 360 * kRadiansPerDegree)};
    // Dividing by the longer coordinate stretches the hand to the edge: a quarter turn gives (1,
    // 0.5), an eighth the corner (1, 1).
    return 0.5f + 0.5f * hand / std::max(std::abs(hand.x), std::abs(hand.y));
}

}  // namespace

Transform CentredView(Vec2 screenSize, float pixelsPerUnit, Vec2 centre) {
    // Screen pixels count downwards while the view's y points up, hence the minus.
    const Vec2 scale{pixelsPerUnit, -pixelsPerUnit};
    // On a screen of 800 by 600 at 2 pixels per unit, a centre of (10, 0) puts the origin at (380,
    // 300), and so the centre itself at (400, 300).
    return Transform::Of(screenSize / 2.0f - centre * scale, 0, scale);
}

Painter::Painter(Device& device, const std::filesystem::path& shelf, bool drawsAhead)
    : device_(device), textures_(std::make_unique<TextureCache>(device, shelf, drawsAhead)) {}

Painter::~Painter() = default;

void Painter::BeginFrame(Color background) {
    device_.Clear(background);
    textures_->BeginFrame();
    // Drops any clip left from the last frame. The next line needs this one, as ScreenSize reads
    // the first clip.
    clips_.assign(1, Rect{Vec2{0}, device_.Size()});
    SetView(CentredView(ScreenSize(), 1));
}

void Painter::EndFrame() {
    device_.Flush();
}

Vec2 Painter::ScreenSize() const {
    return clips_.front().max;
}

void Painter::SetView(const Transform& toScreen, float spritePixel) {
    view_ = toScreen;
    // The scale at which one picture pixel covers one screen pixel: a view of 100 pixels per unit
    // with a `spritePixel` of 0.01 gives 1.
    restScale_ = glm::length(toScreen.yAxis) * spritePixel;
}

void Painter::PushClip(const Transform& place, const Rect& area) {
    // Clips are upright rectangles, so a rotated area clips to its bounds. Intersecting with the
    // clip below means a push can only narrow what is visible.
    clips_.push_back(clips_.back().Intersection((view_ * place).Bounds(area)));
    device_.SetClip(clips_.back());
}

void Painter::PopClip() {
    // Needs a matching PushClip; the screen's own clip has to stay at the bottom, since the other
    // methods read it.
    clips_.pop_back();
    device_.SetClip(clips_.back());
}

bool Painter::Sees(const Transform& place, const Rect& area) const {
    // Tests bounds, so a rotated thing may count as seen when just the empty corner of its box is
    // on the screen.
    return clips_.back().Overlaps((view_ * place).Bounds(area));
}

bool Painter::IsReady(const Sprite& sprite, const Transform& place, const Rect& area) {
    // The same scale as DrawStretched works out, so the picture asked about is the one it will
    // draw. With no scale nothing would be drawn, and there is nothing to wait for.
    const auto scale = ScaleFor(view_ * place, area, area.Size() / sprite.size);
    return !scale || textures_->IsReady(sprite, *scale, restScale_);
}

void Painter::Draw(const Sprite& sprite, const Transform& place, Color color, Blend blend) {
    const Transform toScreen = view_ * place;
    if (const Region* region = Prepare(sprite, toScreen, sprite.Area(), Vec2{1}, color)) {
        AddBanded(*region, toScreen, sprite.Area(), color, blend);
    }
}

void Painter::DrawStretched(const Sprite& sprite, const Transform& place, const Rect& area, Color color, Blend blend) {
    const Transform toScreen = view_ * place;
    const Region* region = Prepare(sprite, toScreen, area, area.Size() / sprite.size, color);
    if (!region) return;
    // When the area on the screen is within a pixel of the picture's own size, the edges are
    // snapped so that picture pixels fall on screen pixels. Otherwise the picture is resampled
    // anyway and the area stays as given.
    const bool pixelForPixel = glm::distance(area.Size() * ScaleOf(toScreen), region->pixels) < 1;
    const Rect sharp = pixelForPixel ? Rect{Snapped(toScreen, area.min), Snapped(toScreen, area.max)} : area;
    AddBanded(*region, toScreen, sharp, color, blend);
}

void Painter::DrawSliced(const Sprite& sprite, const Transform& place, const Rect& area, Color color,
                         float borderScale) {
    if (!sprite.HasBorder()) return DrawStretched(sprite, place, area, color);
    const Vec2 low{sprite.border.left, sprite.border.bottom};
    const Vec2 high{sprite.border.right, sprite.border.top};
    // The floor avoids a division by zero along an axis that has no border.
    const Vec2 room = area.Size() / glm::max(low + high, 1e-3f);
    // Both axes shrink together, so corners keep their shape. Borders of 20 and 20 in a width of
    // 30 leave room for 0.75, so each is drawn 15 wide and the middle column vanishes.
    const float scale = std::min({borderScale, room.x, room.y});

    const Transform toScreen = view_ * place;
    // Sized for the borders rather than for the stretched middle.
    const Region* region = Prepare(sprite, toScreen, area, Vec2{scale}, color);
    if (!region) return;

    std::array corners{area.min, area.min + low * scale, area.max - high * scale, area.max};
    // Each line is snapped once and shared by the cells on both sides, so no gap opens between
    // them.
    for (Vec2& corner : corners) corner = Snapped(toScreen, corner);
    // The same four cuts as shares of the picture, where `scale` plays no part.
    const std::array shares{Vec2{0}, low / sprite.size, 1.0f - high / sprite.size, Vec2{1}};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const auto cell = [&](const std::array<Vec2, 4>& lines) {
                return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
            };
            AddQuad(*region, toScreen, cell(corners), cell(shares), color);
        }
    }
}

void Painter::DrawPart(const Sprite& sprite, const Transform& place, const Rect& area, const Rect& share, Color color) {
    const Transform toScreen = view_ * place;
    // Asks for the whole area, not the visible part, so a bar uses the same picture however full
    // it is.
    if (const Region* region = Prepare(sprite, toScreen, area, area.Size() / sprite.size, color)) {
        const Rect shown = share.Intersection(kWhole);
        AddQuad(*region, toScreen, PartOf(area, shown), shown, color);
    }
}

void Painter::DrawRadial(const Sprite& sprite, const Transform& place, const Rect& area, float amount, Color color) {
    const Transform toScreen = view_ * place;
    const Region* region = Prepare(sprite, toScreen, area, area.Size() / sprite.size, color);
    if (!region) return;

    // The square's corners lie at odd eighths of a turn. With a rim point on each eighth, no
    // triangle cuts a corner off.
    constexpr int kOctants = 8;
    const float end = std::min(std::abs(amount), 1.0f);
    const auto corner = [&](Vec2 share) { return MeshVertex{PointAt(area, share), share, color}; };
    const auto rim = [&](int octant) {
        // The last sector stops at `end`: an amount of 0.3 takes three triangles, whose outer
        // points are at 0, 0.125, 0.25 and 0.3. The sign of `amount` sets the direction.
        return corner(EdgeAt(std::copysign(std::min(static_cast<float>(octant) / kOctants, end), amount)));
    };
    for (int octant = 0; static_cast<float>(octant) < end * kOctants; ++octant) {
        AddTriangles(*region, toScreen, std::array{corner(Vec2{0.5f}), rim(octant), rim(octant + 1)}, Blend::Normal);
    }
}

void Painter::DrawTriangles(const Sprite& sprite, const Transform& place, std::span<const MeshVertex> vertices,
                            Blend blend) {
    // Free triangles have no area from which to derive a scale or a test of visibility, so the
    // picture is the one for the rest scale.
    AddTriangles(textures_->ForSprite(sprite, restScale_, restScale_), view_ * place, vertices, blend);
}

void Painter::Fill(const Transform& place, const Rect& area, Color color) {
    const Transform toScreen = view_ * place;
    // Only the visible part counts towards the size, though the whole area is drawn: a strip of
    // 1920 by 20 is 38400 pixels and stays textured.
    const Rect shown = clips_.back().Intersection(toScreen.Bounds(area));
    if (color.a < kLeastAlpha || shown.IsEmpty()) return;
    if (shown.Size().x * shown.Size().y < kLargeFill) return AddQuad(textures_->White(), toScreen, area, kWhole, color);
    AddQuad(Region{}, toScreen, area, kWhole, color, Blend::Normal, color.a >= 1);
}

void Painter::DrawGlyph(const Font& font, char32_t glyph, float size, const Transform& place, Vec2 pen, Color color,
                        float outline) {
    // A generous box around the pen stands in for the glyph's real extent, which is not known
    // before its picture is.
    if (color.a < kLeastAlpha || !Sees(place, Rect::Around(pen, Vec2{3 * size}))) return;
    const Transform toScreen = view_ * place;
    const float scale = glm::length(toScreen.yAxis);
    // Written as a negation so that a NaN is turned away too, along with text under one pixel
    // high.
    if (!(size * scale >= 1)) return;
    const Region& region = textures_->ForGlyph(font, glyph, size * scale, outline * scale);
    if (!region.texture) return;

    // Just the baseline is snapped. Snapping x as well would make the spacing of letters uneven.
    pen.y = Snapped(toScreen, pen).y;
    // The size of one picture pixel in the space of `place`.
    const float texel = size / region.scale;
    // The origin counts down from the picture's top, but y points up here: with the baseline at
    // row 20 of 26, the bottom is 6 texels below the pen.
    const Vec2 bottomLeft = pen + Vec2{-region.origin.x, region.origin.y - region.pixels.y} * texel;
    AddQuad(region, toScreen, {bottomLeft, bottomLeft + region.pixels * texel}, kWhole, color);
}

void Painter::DrawText(std::string_view text, const TextStyle& style, const Transform& place, Vec2 pen) {
    const std::u32string glyphs = DecodeUtf8(text);
    // Outlines of the whole line go first, so that none covers the body of a neighbouring letter.
    // `style.font` must be set, as its default is null.
    const auto pass = [&](Color color, float outline) {
        Vec2 at = pen;
        char32_t previous = 0;
        for (const char32_t glyph : glyphs) {
            at.x += style.font->Kerning(std::exchange(previous, glyph), glyph) * style.size;
            DrawGlyph(*style.font, glyph, style.size, place, at, color, outline);
            at.x += style.font->Advance(glyph) * style.size;
        }
    };
    if (style.outline > 0) pass(style.outlineColor, style.outline);
    pass(style.color, 0);
}

// The scale of the picture for drawing a sprite over `area`, `stretch` times as large as it is; none if nothing would
// show.
std::optional<float> Painter::ScaleFor(const Transform& toScreen, const Rect& area, Vec2 stretch) const {
    if (area.IsEmpty() || !clips_.back().Overlaps(toScreen.Bounds(area))) return {};
    const Vec2 scale = ScaleOf(toScreen) * stretch;
    const auto [least, most] = std::minmax(scale.x, scale.y);
    // A sprite without a width or height makes the stretch infinite or NaN.
    if (!std::isfinite(least + most)) return {};
    const bool isStretched = most > least * kMostEvenStretch;
    // An even stretch takes the larger scale, so neither direction is blurred: 2 by 2.5 gives 2.5.
    // An uneven one stays as near to the rest scale as its range allows: with a rest scale of 1,
    // 10 by 2 gives 2, and 0.5 by 4 gives 1.
    return isStretched ? std::clamp(restScale_, least, most) : most;
}

// The sprite's picture for being drawn over `area`, `stretch` times as large as it is; null if nothing would show.
const Region* Painter::Prepare(const Sprite& sprite, const Transform& toScreen, const Rect& area, Vec2 stretch,
                               Color color) {
    if (color.a < kLeastAlpha) return nullptr;
    const auto scale = ScaleFor(toScreen, area, stretch);
    return scale ? &textures_->ForSprite(sprite, *scale, restScale_) : nullptr;
}

void Painter::AddBanded(const Region& region, const Transform& toScreen, const Rect& area, Color color, Blend blend) {
    // A region without columns is handled as a single part.
    const auto parts = region.columns.empty() ? std::span(&region.whole, 1) : std::span(region.columns);
    const auto opaqueShare = [](const Region::Part& part) {
        return Rect{{part.ink.min.x, part.opaqueRows.x}, {part.ink.max.x, part.opaqueRows.y}};
    };
    const auto add = [&](const Rect& share, bool opaque) {
        AddQuad(region, toScreen, PartOf(area, share), share, color, blend, opaque);
    };

    float opaquePixels = 0;
    for (const Region::Part& part : parts) {
        const Rect share = opaqueShare(part);
        if (!share.IsEmpty()) opaquePixels += Area(toScreen.Bounds(PartOf(area, share)));
    }
    // A tint that is see-through or additive has to be blended everywhere, so opaque bands count
    // only for a full, normal colour.
    const bool covers = color.a >= 1 && blend == Blend::Normal && opaquePixels >= kLargeFill;
    for (const Region::Part& part : parts) {
        if (!covers || opaqueShare(part).IsEmpty()) {
            add(part.ink, false);
            continue;
        }
        // The blended strips below and above the opaque rows. With ink from 0 to 1 and opaque rows
        // from 0.2 to 0.7, they are 0 to 0.2 and 0.7 to 1.
        add({part.ink.min, {part.ink.max.x, part.opaqueRows.x}}, false);
        add({{part.ink.min.x, part.opaqueRows.y}, part.ink.max}, false);
    }
    // After all the blended parts, so that they make one batch and the opaque ones another.
    if (covers) {
        for (const Region::Part& part : parts) {
            if (!opaqueShare(part).IsEmpty()) add(opaqueShare(part), true);
        }
    }
}

void Painter::AddQuad(const Region& region, const Transform& toScreen, const Rect& area, const Rect& share, Color color,
                      Blend blend, bool opaque) {
    // Callers rely on this to drop empty bands and the collapsed cells of a sliced panel.
    if (area.IsEmpty()) return;
    const auto tint = Premultiplied(color, blend);
    const Rect uv = PartOf(region.uv, share);
    const std::array<Vertex, 4> corners{{{toScreen * area.min, tint, uv.min},
                                         {toScreen * Vec2{area.max.x, area.min.y}, tint, {uv.max.x, uv.min.y}},
                                         {toScreen * area.max, tint, uv.max},
                                         {toScreen * Vec2{area.min.x, area.max.y}, tint, {uv.min.x, uv.max.y}}}};
    device_.Add(region.texture.get(), opaque, corners);
}

void Painter::AddTriangles(const Region& region, const Transform& toScreen, std::span<const MeshVertex> vertices,
                           Blend blend) {
    const auto convert = [&](const MeshVertex& vertex) {
        return Vertex{toScreen * vertex.position, Premultiplied(vertex.color, blend), PointAt(region.uv, vertex.uv)};
    };
    // One or two vertices left over at the end are ignored.
    for (; vertices.size() >= 3; vertices = vertices.subspan(3)) {
        device_.Add(region.texture.get(), false,
                    std::array{convert(vertices[0]), convert(vertices[1]), convert(vertices[2])});
    }
}

}  // namespace engine
