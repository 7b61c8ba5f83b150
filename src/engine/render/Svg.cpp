#include "engine/render/Svg.h"

#include <algorithm>
#include <fstream>
#include <future>
#include <iterator>

#include <SDL_image.h>
#include <fmt/core.h>

#include "engine/core/Config.h"
#include "engine/core/Text.h"

namespace engine {
namespace {

// The opening <svg> tag up to, but without, its '>'. The stream is left just behind it.
std::string ReadOpeningTag(std::istream& stream, const std::filesystem::path& file) {
    for (std::string text; std::getline(stream, text, '>');) {
        if (const auto start = text.find("<svg"); start != std::string::npos) return text.substr(start);
    }
    throw ResourceError(file.string(), "there is no <svg> tag");
}

// The `count` numbers of an attribute, or none when the tag does not have it.
std::vector<float> ReadNumbers(const std::string& tag, std::string_view attribute, std::size_t count,
                               const std::filesystem::path& file) {
    const std::string opening = fmt::format(" {}=\"", attribute);
    const auto found = tag.find(opening);
    if (found == std::string::npos) return {};

    const std::size_t start = found + opening.size();
    const std::vector<std::string> words = Split(tag.substr(start, tag.find('"', start) - start), ' ');
    std::vector<float> numbers;
    for (const std::string& word : words) {
        if (const auto number = ParseFloat(word)) numbers.push_back(*number);
    }
    if (numbers.size() != count)
        throw ResourceError(file.string(), fmt::format("{} needs {} numbers", attribute, count));
    return numbers;
}

// The rows from `first` up to, but without, `end` of a picture `height` pixels high.
struct Rows {
    int first;
    int end;
    int height;
};

// The library draws row by row, so a big picture is drawn in bands at once, one a thread. Each band parses the file
// again, which is worth it only for pictures of many rows.
constexpr int kPixelsPerBand = 150'000;
constexpr int kMostBands = 8;

Bitmap RasteriseRows(const Sprite& sprite, const std::string& attributes, const std::string& body, int width,
                     Rows rows) {
    // The library's own scaling keeps the proportions, which leaves a half-covered last row or column: a seam between
    // tiles. So the size goes into the tag instead, where a later attribute wins over an earlier one.
    const float scaleY = sprite.size.y / static_cast<float>(rows.height);
    const std::string text = fmt::format(
        R"(<svg viewBox="0 {} {} {}"{} width="{}" height="{}" preserveAspectRatio="none">{})", rows.first * scaleY,
        sprite.size.x, (rows.end - rows.first) * scaleY, attributes, width, rows.end - rows.first, body);
    SDL_RWops* source = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    Bitmap bitmap = Bitmap::Adopt(IMG_LoadSVG_RW(source));
    SDL_RWclose(source);
    if (bitmap.IsEmpty()) throw ResourceError(sprite.file.string(), SDL_GetError());
    if (bitmap.width != width || bitmap.height != rows.end - rows.first) {
        throw ResourceError(sprite.file.string(), "it was not drawn at the size asked for");
    }
    return bitmap;
}

}  // namespace

Sprite ReadSvgSprite(const std::filesystem::path& file) {
    std::ifstream stream(file);
    const std::string tag = ReadOpeningTag(stream, file);
    const auto width = ReadNumbers(tag, "width", 1, file);
    const auto height = ReadNumbers(tag, "height", 1, file);
    if (width.empty() || height.empty() || width[0] <= 0 || height[0] <= 0) {
        throw ResourceError(file.string(), "<svg> needs a width and a height");
    }

    Sprite sprite{.size = {width[0], height[0]}, .file = file, .id = std::filesystem::hash_value(file)};
    const auto pivot = ReadNumbers(tag, "data-pivot", 2, file);
    sprite.pivot = pivot.empty() ? sprite.size / 2.0f : Vec2{pivot[0], sprite.size.y - pivot[1]};
    if (const auto edge = ReadNumbers(tag, "data-border", 4, file); !edge.empty()) {
        sprite.border = {edge[0], edge[1], edge[2], edge[3]};
    }
    return sprite;
}

Bitmap RasteriseSvg(const Sprite& sprite, int width, int height) {
    std::ifstream stream(sprite.file);
    const std::string attributes = ReadOpeningTag(stream, sprite.file).substr(std::string_view("<svg").size());
    const std::string body{std::istreambuf_iterator<char>(stream), {}};

    const int bands = std::clamp(width * height / kPixelsPerBand, 1, std::min(height, kMostBands));
    if (bands == 1) return RasteriseRows(sprite, attributes, body, width, {0, height, height});

    std::vector<std::future<Bitmap>> drawn;
    for (int band = 0; band < bands; ++band) {
        const Rows rows{height * band / bands, height * (band + 1) / bands, height};
        drawn.push_back(
            std::async(std::launch::async, [&, rows] { return RasteriseRows(sprite, attributes, body, width, rows); }));
    }
    Bitmap whole(width, height);
    for (int band = 0; band < bands; ++band) {
        const Bitmap part = drawn[band].get();
        std::ranges::copy(part.pixels, &whole.At(0, height * band / bands));
    }
    return whole;
}

}  // namespace engine
