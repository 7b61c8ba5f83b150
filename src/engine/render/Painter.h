#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Font.h"
#include "engine/render/Sprite.h"

namespace engine {

class Device;
class TextureCache;
struct Region;

enum class Blend { Normal, Additive };

// A corner of a free triangle. `uv` runs from (0, 0) at the sprite's bottom left to (1, 1) at its top right.
struct MeshVertex {
    Vec2 position{0};
    Vec2 uv{0};
    Color color;
};

// A view with y up, in which `centre` is in the middle of the screen and a unit is `pixelsPerUnit` screen pixels.
Transform CentredView(Vec2 screenSize, float pixelsPerUnit, Vec2 centre = Vec2{0});

// Everything is drawn through this, back to front. Each call takes the transform `place` from the thing's own space,
// in which y points up, to the space of the view. What is invisible or out of sight costs next to nothing.
class Painter {
public:
    // Big pictures are kept in the folder `shelf` between runs, when it is given. A painter that `drawsAhead` draws
    // pictures on other threads when IsReady asks for them.
    explicit Painter(Device& device, const std::filesystem::path& shelf = {}, bool drawsAhead = false);
    ~Painter();

    void BeginFrame(Color background);
    void EndFrame();
    Vec2 ScreenSize() const;

    // `toScreen` leads to screen pixels, counted from the top left. Pictures are at their sharpest where one of their
    // pixels measures `spritePixel` in the view.
    void SetView(const Transform& toScreen, float spritePixel = 1);

    // Until it is popped, nothing is drawn outside `area`, nor outside the clips under it.
    void PushClip(const Transform& place, const Rect& area);
    void PopClip();
    bool Sees(const Transform& place, const Rect& area) const;

    // Whether the sprite can be drawn stretched over `area` without a wait for its picture. When it cannot, a painter
    // that draws ahead starts on the picture, for a later frame; any other has every picture ready.
    bool IsReady(const Sprite& sprite, const Transform& place, const Rect& area);

    // At its natural size, with its pivot on the origin.
    void Draw(const Sprite& sprite, const Transform& place, Color color = {}, Blend blend = Blend::Normal);
    void DrawStretched(const Sprite& sprite, const Transform& place, const Rect& area, Color color = {},
                       Blend blend = Blend::Normal);

    // As a panel. Borders are drawn at `borderScale` times their size, and smaller when `area` has no room for them.
    void DrawSliced(const Sprite& sprite, const Transform& place, const Rect& area, Color color = {},
                    float borderScale = 1);

    // Only `share` of the stretched sprite, from (0, 0) at its bottom left to (1, 1).
    void DrawPart(const Sprite& sprite, const Transform& place, const Rect& area, const Rect& share, Color color = {});

    // Only the sector of the stretched sprite that starts at the top and takes `amount` of a turn: clockwise when it
    // is positive, counter-clockwise when it is negative.
    void DrawRadial(const Sprite& sprite, const Transform& place, const Rect& area, float amount, Color color = {});

    // Three vertices to a triangle, textured at the sprite's natural size.
    void DrawTriangles(const Sprite& sprite, const Transform& place, std::span<const MeshVertex> vertices,
                       Blend blend = Blend::Normal);

    void Fill(const Transform& place, const Rect& area, Color color);

    // One glyph with the pen on its baseline, fattened by `outline`. Outlined text is all of its glyphs fattened in
    // the outline's colour, and then all of them plain.
    void DrawGlyph(const Font& font, char32_t glyph, float size, const Transform& place, Vec2 pen, Color color,
                   float outline = 0);

    // One line of plain UTF-8, with its outline. `pen` is the left end of its baseline.
    void DrawText(std::string_view text, const TextStyle& style, const Transform& place, Vec2 pen);

private:
    std::optional<float> ScaleFor(const Transform& toScreen, const Rect& area, Vec2 stretch) const;
    const Region* Prepare(const Sprite& sprite, const Transform& toScreen, const Rect& area, Vec2 stretch, Color color);
    void AddBanded(const Region& region, const Transform& toScreen, const Rect& area, Color color, Blend blend);
    void AddQuad(const Region& region, const Transform& toScreen, const Rect& area, const Rect& share, Color color,
                 Blend blend = Blend::Normal, bool opaque = false);
    void AddTriangles(const Region& region, const Transform& toScreen, std::span<const MeshVertex> vertices,
                      Blend blend);

    Device& device_;
    std::unique_ptr<TextureCache> textures_;
    Transform view_;
    float restScale_ = 1;
    std::vector<Rect> clips_;  // in screen pixels; the first is the screen
};

}  // namespace engine
