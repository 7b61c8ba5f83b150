#pragma once

#include <memory>
#include <vector>

#include "engine/render/Device.h"

namespace engine {

// A rasterised picture in a texture.
struct Region {
    Texture texture;
    Rect uv;         // `min` is the picture's bottom left
    Vec2 pixels{0};  // its size
    Vec2 origin{0};  // see Bitmap
    float scale = 1;
    bool ownsTexture = false;
    long usedInFrame = 0;

    // A part of the picture, as shares from its bottom left: the rectangle around everything in it that shows, and
    // as shares of the height, a run of wholly opaque rows. Only what is inside the first is drawn, and the run is
    // drawn without blending where the picture's runs are big enough on the screen to be worth a draw call.
    struct Part {
        Rect ink{{0, 0}, {1, 1}};
        Vec2 opaqueRows{0, 0};
    };

    // The whole picture, and for a big one, its columns from left to right, so that neither the sky above a row of
    // hills nor the hills below their tops are blended.
    Part whole;
    std::vector<Part> columns;
};

// Packs small pictures into big textures, so that they can be drawn in one call. It opens pages as it needs them.
class Atlas {
public:
    static constexpr int kPageSide = 2048;

    explicit Atlas(Device& device);
    ~Atlas();

    Region Add(const Bitmap& bitmap);

    // The page that the next picture goes on, if it has room; null before the first.
    SDL_Texture* OpenPage() const;

    void Clear();
    int PageCount() const { return static_cast<int>(pages_.size()); }

private:
    struct Page;

    Device& device_;
    std::vector<std::unique_ptr<Page>> pages_;
};

}  // namespace engine
