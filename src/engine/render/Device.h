#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/Bitmap.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

using Texture = std::shared_ptr<SDL_Texture>;

// A corner in screen pixels. Its colour has the alpha multiplied in, so that a colour with an alpha of 0 adds light:
// additive and ordinary quads share one blend mode, and so one batch.
struct Vertex {
    Vec2 position;
    std::array<std::uint8_t, 4> color;
    Vec2 uv;
};

// The triangles of one draw call.
struct Batch {
    SDL_Texture* texture = nullptr;
    bool opaque = false;  // not blended with what is under it, which is much cheaper in software
    std::vector<Vertex> vertices;
    std::vector<int> indices;
};

// The SDL renderer of a window. It gathers consecutive triangles of one texture into one draw call.
class Device {
public:
    // Throws when the window cannot be drawn on.
    explicit Device(SDL_Window* window);

    Vec2 Size() const;

    // Must be released before the device.
    Texture MakeTexture(int width, int height);
    void Upload(const Texture& texture, int x, int y, const Bitmap& bitmap);

    // Begins a frame, and its counts.
    void Clear(Color color);

    // From the next frame on, each frame first draws one speck of a kind of draw that the game makes, and then clears
    // it away. A software driver builds its code for a kind of draw the first time it is asked for one, which takes
    // longer than a frame; this has it done while nothing much is on the screen rather than when a battle begins.
    void WarmUp();

    void SetClip(const Rect& pixels);

    // A triangle or a quad, corner by corner.
    void Add(SDL_Texture* texture, bool opaque, std::span<const Vertex> corners);
    void Flush();
    void Submit(const Batch& batch);

    Bitmap ReadPixels(int width, int height);
    void Present();

    // Whether a batch of this frame has been drawn from it. Writing to such a texture makes the driver finish those
    // batches first, which stalls the frame.
    bool IsDrawnFrom(SDL_Texture* texture) const;

    int DrawCalls() const { return drawCalls_; }
    int Triangles() const { return triangles_; }

    // While it is set, every batch is also copied there, for a benchmark to submit again.
    std::vector<Batch>* recording = nullptr;

private:
    void DrawWarmingSpeck(int kind);

    std::shared_ptr<SDL_Renderer> renderer_;
    Texture evenTexture_;  // sides that are powers of two, as those of an atlas page
    Texture oddTexture_;   // as those of a picture with a texture of its own
    int warmingKind_ = -1;
    Batch batch_;
    std::vector<SDL_Texture*> drawnFrom_;  // in this frame
    int drawCalls_ = 0;
    int triangles_ = 0;
};

}  // namespace engine
