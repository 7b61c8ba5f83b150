#include "engine/render/TextRenderer.h"

#include "engine/render/Painter.h"

namespace engine {

void TextRenderer::Configure(const Config& fields) {
    Renderer::Configure(fields);
    style_.font = &Font::Named(fields.Get<std::string>("font", "LeagueSpartan-Bold"));
    fields.ReadOptional("text", text);
    fields.ReadOptional("size", style_.size);
    fields.ReadOptional("outline", style_.outline);
    fields.ReadOptional("outlineColor", style_.outlineColor);
}

void TextRenderer::Draw(Painter& painter, const Transform& place, Color tint) {
    if (!style_.font) return;
    TextStyle style = style_;
    style.color = tint;
    style.outlineColor.a *= tint.a * tint.a;  // it lies under the whole glyph, and would show through a fading one

    // Text reads the same way round on a figure that faces left.
    const bool mirrored = place.xAxis.x * place.yAxis.y < place.xAxis.y * place.yAxis.x;
    const Transform upright = place * kFromPixels * Transform::Of(Vec2{0}, 0, {mirrored ? -1 : 1, 1});
    painter.DrawText(text, style, upright, Vec2{style.font->Width(text), style.font->CapHeight()} * (-style.size / 2));
}

}  // namespace engine
