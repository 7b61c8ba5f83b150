/*
 * Packs bitmaps into square texture pages and tells where each one landed. Add tries only the
 * newest page and opens another when the picture does not fit, so room left on earlier pages stays
 * unused. A Region shares ownership of its page's texture, so after Clear a region still held
 * keeps that texture alive.
 */
#include "engine/render/Atlas.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace engine {

struct Atlas::Page {
    explicit Page(Device& device) : texture(device.MakeTexture(kPageSide, kPageSide)) {
        // The packer keeps pointers into `nodes`, so a page must not move; the unique_ptr in Atlas
        // keeps it in place while the vector grows.
        stbrp_init_target(&packer, kPageSide, kPageSide, nodes.data(), kPageSide);
    }

    bool Place(stbrp_rect& rect) { return stbrp_pack_rects(&packer, &rect, 1) != 0; }

    Texture texture;
    stbrp_context packer{};
    std::array<stbrp_node, kPageSide> nodes{};
};

Atlas::Atlas(Device& device) : device_(device) {}

Atlas::~Atlas() = default;

Region Atlas::Add(const Bitmap& bitmap) {
    // The rim keeps the filter from reaching a neighbour's pixels.
    const Bitmap rimmed = bitmap.Extruded();
    stbrp_rect rect{.w = rimmed.width, .h = rimmed.height};
    if (pages_.empty() || !pages_.back()->Place(rect))
        pages_.emplace_back(std::make_unique<Page>(device_))->Place(rect);
    const Texture& texture = pages_.back()->texture;
    device_.Upload(texture, rect.x, rect.y, rimmed);

    // Skips the rim and turns the picture upright: a 10 by 20 bitmap packed at (0, 0) has its
    // bottom left at (1, 21) and its top right at (11, 1).
    const Vec2 bottomLeft{rect.x + 1, rect.y + 1 + bitmap.height};
    const Vec2 topRight{rect.x + 1 + bitmap.width, rect.y + 1};
    return {.texture = texture,
            .uv = {bottomLeft / float{kPageSide}, topRight / float{kPageSide}},
            .pixels = {bitmap.width, bitmap.height},
            .origin = bitmap.origin};
}

SDL_Texture* Atlas::OpenPage() const {
    return pages_.empty() ? nullptr : pages_.back()->texture.get();
}

void Atlas::Clear() {
    pages_.clear();
}

}  // namespace engine
