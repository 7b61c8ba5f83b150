#pragma once

#include <filesystem>

#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"

namespace engine {

// The size, pivot and border in the file's <svg> tag. Both functions throw a ResourceError for a broken file.
Sprite ReadSvgSprite(const std::filesystem::path& file);

// The sprite's file, drawn so that it fills exactly that many pixels.
Bitmap RasteriseSvg(const Sprite& sprite, int width, int height);

}  // namespace engine
