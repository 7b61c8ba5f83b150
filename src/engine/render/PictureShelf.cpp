#include "engine/render/PictureShelf.h"

#include <atomic>
#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#include <fmt/core.h>
#include <unistd.h>

namespace engine {
namespace {

std::optional<std::string> ReadWhole(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return {};
    return std::string{std::istreambuf_iterator<char>(stream), {}};
}

// A PNG holds colours without the alpha multiplied in.
Bitmap Unpremultiplied(Bitmap picture) {
    for (std::uint32_t& pixel : picture.pixels) {
        const std::uint32_t alpha = pixel >> 24;
        if (alpha == 0 || alpha == 255) continue;
        const auto channel = [&](int shift) {
            return std::min<std::uint32_t>(((pixel >> shift & 255) * 255 + alpha / 2) / alpha, 255) << shift;
        };
        pixel = alpha << 24 | channel(16) | channel(8) | channel(0);
    }
    return picture;
}

// Written aside and then renamed, so that a reader never sees half a file, even one in another copy of the game. A
// picture that cannot be written is drawn again next time, which is all it costs, so the failure is not reported.
void Write(Bitmap picture, const std::filesystem::path& file) {
    static std::atomic<int> written = 0;
    const std::filesystem::path aside = fmt::format("{}.{}-{}.part", file.string(), getpid(), written++);
    try {
        std::filesystem::create_directories(file.parent_path());
        Unpremultiplied(std::move(picture)).SavePng(aside);
        std::filesystem::rename(aside, file);
    } catch (const std::exception&) {
        std::error_code ignored;
        std::filesystem::remove(aside, ignored);
    }
}

}  // namespace

PictureShelf::PictureShelf(std::filesystem::path folder) : folder_(std::move(folder)) {}

PictureShelf::~PictureShelf() = default;

std::optional<std::filesystem::path> PictureShelf::FileFor(const Sprite& sprite, int width, int height) const {
    if (folder_.empty() || sprite.file.empty() || width * height < kSmallestKept) return {};
    const auto text = ReadWhole(sprite.file);
    if (!text) return {};
    return folder_ / fmt::format("{:016x}-{}-{}x{}.png", std::hash<std::string>{}(*text), text->size(), width, height);
}

std::optional<Bitmap> PictureShelf::Find(const Sprite& sprite, int width, int height) const {
    const auto file = FileFor(sprite, width, height);
    if (!file) return {};
    const auto bytes = ReadWhole(*file);
    if (!bytes) return {};
    auto picture = Bitmap::Decode(*bytes);
    if (!picture || picture->width != width || picture->height != height) return {};
    return picture;
}

void PictureShelf::Keep(const Sprite& sprite, Bitmap picture) {
    const auto file = FileFor(sprite, picture.width, picture.height);
    if (!file) return;
    std::erase_if(writing_, [](const std::future<void>& job) {
        return job.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    writing_.push_back(std::async(std::launch::async, [picture = std::move(picture), file = *file]() mutable {
        Write(std::move(picture), file);
    }));
}

}  // namespace engine
