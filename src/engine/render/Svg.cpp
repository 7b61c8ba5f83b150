#include "engine/render/Svg.h"

#include <fstream>
#include <sstream>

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

    // The library's own scaling keeps the proportions, which leaves a half-covered last row or column: a seam between
    // tiles. So the size goes into the tag instead, where a later attribute wins over an earlier one.
    std::ostringstream sized;
    sized << fmt::format(R"(<svg viewBox="0 0 {} {}"{} width="{}" height="{}" preserveAspectRatio="none">)",
                         sprite.size.x, sprite.size.y, attributes, width, height)
          << stream.rdbuf();
    const std::string text = std::move(sized).str();

    SDL_RWops* source = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    Bitmap bitmap = Bitmap::Adopt(IMG_LoadSVG_RW(source));
    SDL_RWclose(source);
    if (bitmap.IsEmpty()) throw ResourceError(sprite.file.string(), SDL_GetError());
    return bitmap;
}

}  // namespace engine
