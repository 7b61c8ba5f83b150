/*
 * Gathers triangles into batches and draws them through SDL. A frame runs from Clear through calls
 * of Add to Present. Add extends the current batch while texture and opacity stay the same.
 * Whatever changes the state that the batch relies on, or needs its result, flushes it first, so
 * that triangles are drawn in the order and under the clip they were added with. Submit does the
 * drawing and counting, for ordinary batches and warming specks alike.
 */
#include "engine/render/Device.h"

#include <algorithm>
#include <stdexcept>

#include <SDL.h>

namespace engine {
namespace {

// Submit passes vertices to SDL by a cast, so the fields must also keep the order of SDL_Vertex:
// position, colour, texture place.
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));

SDL_BlendMode PremultipliedBlend() {
    // The source is added as it is, since its alpha is already multiplied in, and what lies
    // beneath is weakened by that alpha. White at an alpha of 128 over a grey of 100 gives 128 +
    // 100 * 127 / 255, about 178.
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// Every texture is drawn blended or opaque, and an untextured fill either way.
constexpr int kWarmingKinds = 6;

template <class T>
T* Checked(T* made) {
    if (!made) throw std::runtime_error(SDL_GetError());
    return made;
}

}  // namespace

Device::Device(SDL_Window* window)
    : renderer_(Checked(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)),
                SDL_DestroyRenderer) {}

Vec2 Device::Size() const {
    glm::ivec2 size{0};
    SDL_GetRendererOutputSize(renderer_.get(), &size.x, &size.y);
    // At least 1 each way, so that callers can divide by the size.
    return glm::max(size, 1);
}

Texture Device::MakeTexture(int width, int height) {
    Texture texture(
        Checked(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height)),
        SDL_DestroyTexture);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

void Device::Upload(const Texture& texture, int x, int y, const Bitmap& bitmap) {
    const SDL_Rect place{x, y, bitmap.width, bitmap.height};
    SDL_UpdateTexture(texture.get(), &place, bitmap.pixels.data(), bitmap.width * 4);
}

void Device::Clear(Color color) {
    Flush();
    // Must come before the counts are reset and the screen is wiped, so that the speck shows in
    // neither.
    if (warmingKind_ >= 0) DrawWarmingSpeck(warmingKind_--);
    drawCalls_ = 0;
    triangles_ = 0;
    // Also forgets the warming textures, which the last speck has just released.
    drawnFrom_.clear();
    const auto byte = [](float channel) { return static_cast<Uint8>(RoundToInt(channel * 255)); };
    // A clip set during the last frame would otherwise cut this frame's drawing.
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
    SDL_SetRenderDrawColor(renderer_.get(), byte(color.r), byte(color.g), byte(color.b), 255);
    SDL_RenderClear(renderer_.get());
}

void Device::WarmUp() {
    constexpr int kEvenSide = 2;
    constexpr int kOddSide = 3;
    evenTexture_ = MakeTexture(kEvenSide, kEvenSide);
    oddTexture_ = MakeTexture(kOddSide, kOddSide);
    // Clear counts this down from 5 to 0 over six frames and leaves it at -1, which means that
    // nothing is left to warm.
    warmingKind_ = kWarmingKinds - 1;
}

// One kind a frame, so that no frame waits for more than one to be built. Kinds count down, and the first is a blended
// picture on a texture of its own, as the loading painting is when it fades in.
void Device::DrawWarmingSpeck(int kind) {
    const std::array textures{evenTexture_.get(), static_cast<SDL_Texture*>(nullptr), oddTexture_.get()};
    // Half the kind picks the texture and its parity the blending: 5 is the odd texture blended, 4
    // the same opaque, 3 and 2 have no texture, and 1 and 0 use the even one.
    Batch speck{.texture = textures.at(kind / 2), .opaque = kind % 2 == 0};
    constexpr std::array<std::uint8_t, 4> kWhite{255, 255, 255, 255};
    constexpr float kSide = 2;  // so that it covers a whole pixel, and the driver draws it through
    speck.vertices = {{{0, 0}, kWhite, {0, 0}}, {{kSide, 0}, kWhite, {1, 0}}, {{0, kSide}, kWhite, {0, 1}}};
    speck.indices = {0, 1, 2};
    // Goes around the batch, so the speck does not end up in `recording`.
    Submit(speck);
    if (kind == 0) {
        evenTexture_.reset();
        oddTexture_.reset();
    }
}

void Device::SetClip(const Rect& pixels) {
    Flush();
    const glm::ivec2 low = glm::round(pixels.min);
    // Rounds the edges and not the size, so that neighbouring areas meet: 10.4 to 20.6 becomes 10
    // to 21, a width of 11. An empty area still gets one pixel.
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(pixels.max)) - low, 1);
    const SDL_Rect clip{low.x, low.y, size.x, size.y};
    SDL_RenderSetClipRect(renderer_.get(), &clip);
}

void Device::Add(SDL_Texture* texture, bool opaque, std::span<const Vertex> corners) {
    if (texture != batch_.texture || opaque != batch_.opaque) {
        Flush();
        batch_.texture = texture;
        batch_.opaque = opaque;
    }
    const int first = static_cast<int>(batch_.vertices.size());
    batch_.vertices.insert(batch_.vertices.end(), corners.begin(), corners.end());
    // Fans out from the first corner, so corners must go around the shape in order. A quad that
    // starts at index 8 becomes 8, 9, 10 and 8, 10, 11.
    for (int last = first + 2; last < first + std::ssize(corners); ++last) {
        batch_.indices.insert(batch_.indices.end(), {first, last - 1, last});
    }
}

void Device::Flush() {
    if (batch_.indices.empty()) return;
    if (recording) recording->push_back(batch_);
    Submit(batch_);
    // Texture and opacity stay set, so the next Add with the same ones starts filling at once, in
    // memory already allocated.
    batch_.vertices.clear();
    batch_.indices.clear();
}

void Device::Submit(const Batch& batch) {
    const SDL_BlendMode blend = batch.opaque ? SDL_BLENDMODE_NONE : PremultipliedBlend();
    // SDL takes the blend mode from the texture when there is one, and from the renderer for a
    // plain fill.
    if (batch.texture) {
        SDL_SetTextureBlendMode(batch.texture, blend);
    } else {
        SDL_SetRenderDrawBlendMode(renderer_.get(), blend);
    }
    SDL_RenderGeometry(renderer_.get(), batch.texture, reinterpret_cast<const SDL_Vertex*>(batch.vertices.data()),
                       static_cast<int>(batch.vertices.size()), batch.indices.data(),
                       static_cast<int>(batch.indices.size()));
    ++drawCalls_;
    triangles_ += static_cast<int>(batch.indices.size() / 3);
    if (batch.texture && !IsDrawnFrom(batch.texture)) drawnFrom_.push_back(batch.texture);
}

bool Device::IsDrawnFrom(SDL_Texture* texture) const {
    return std::ranges::find(drawnFrom_, texture) != drawnFrom_.end();
}

// Call it before Present, after which SDL no longer vouches for what the back buffer holds. The
// alpha comes out as 255 everywhere, whatever the target held.
Bitmap Device::ReadPixels(int width, int height) {
    Flush();
    Bitmap picture(width, height);
    const SDL_Rect area{0, 0, width, height};
    SDL_RenderReadPixels(renderer_.get(), &area, SDL_PIXELFORMAT_ARGB8888, picture.pixels.data(), width * 4);
    for (std::uint32_t& pixel : picture.pixels) pixel |= 0xFF000000;
    return picture;
}

void Device::Present() {
    Flush();
    SDL_RenderPresent(renderer_.get());
}

}  // namespace engine
