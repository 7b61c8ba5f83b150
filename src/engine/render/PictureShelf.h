#pragma once

#include <filesystem>
#include <future>
#include <optional>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"

namespace engine {

// Keeps big pictures, once rasterised from their SVG, as PNG files between runs: drawing a painting or a battlefield
// again takes a good part of a second, reading it back a few hundredths. A picture is known by the file's contents
// and its size in pixels, so a changed file is drawn anew. Nothing here is needed: a file that is missing, broken or
// cannot be written only costs the time.
class PictureShelf {
public:
    // Pictures of fewer pixels are quicker to draw than to read.
    static constexpr int kSmallestKept = 100'000;

    // An empty folder keeps nothing.
    explicit PictureShelf(std::filesystem::path folder);
    ~PictureShelf();  // waits for the writing
    PictureShelf(const PictureShelf&) = delete;
    PictureShelf& operator=(const PictureShelf&) = delete;

    std::optional<Bitmap> Find(const Sprite& sprite, int width, int height) const;

    // Writes it in the background.
    void Keep(const Sprite& sprite, Bitmap picture);

private:
    std::optional<std::filesystem::path> FileFor(const Sprite& sprite, int width, int height) const;

    std::filesystem::path folder_;
    std::vector<std::future<void>> writing_;
};

}  // namespace engine
