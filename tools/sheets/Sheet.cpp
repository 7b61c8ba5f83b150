/*
 * Lays drawings out on pages of 32 cells and saves a page as a PNG once it is full. The first cell
 * of a page begins the frame and Finish captures it, so a caller must end with Finish or lose a
 * part-filled last page.
 */
#include "sheets/Sheet.h"

namespace game {
namespace {

constexpr Color kGround{0.5f, 0.62f, 0.45f, 1};
constexpr Color kRule{0, 0, 0, 0.25f};
constexpr float kCaptionSize = 14;
constexpr float kMargin = 6;
constexpr float kMostEnlarging = 1.5f;

}  // namespace

Sheet::Sheet(Display& display, const std::filesystem::path& folder, std::string name) : display_(display) {
    std::filesystem::create_directories(folder);
    // A slash would put the picture in a subfolder that was not created above.
    std::ranges::replace(name, '/', '_');
    stem_ = folder / name;
}

void Sheet::AddCell(const std::string& caption, const Rect& subject,
                    const std::function<void(Painter&, const Transform&)>& draw) {
    Painter& painter = display_.GetPainter();
    if (cells_ == 0) painter.BeginFrame(kGround);
    const Vec2 screen = painter.ScreenSize();
    const Vec2 size = screen / Vec2{kColumns, kRows};
    // The origin is mid-screen and rows count down from the top: cell 9 is in column 1, one row
    // below the top.
    const Vec2 corner = Vec2{cells_ % kColumns, kRows - 1 - cells_ / kColumns} * size - screen / 2.0f;
    const Rect cell{corner, corner + size};

    const Rect room{cell.min + Vec2{kMargin, kMargin + kCaptionSize}, cell.max - kMargin};
    // Taking at least one pixel a side avoids dividing by zero for an empty subject.
    const Vec2 fits = room.Size() / glm::max(subject.Size(), 1.0f);
    const float scale = std::min({fits.x, fits.y, kMostEnlarging});
    painter.PushClip({}, cell);
    draw(painter, Transform::Of(room.Centre() - subject.Centre() * scale, 0, Vec2{scale}));
    painter.Fill({}, {cell.min, {cell.max.x, cell.min.y + 1}}, kRule);
    painter.DrawText(caption, {&Font::Named("Quicksand-Bold"), kCaptionSize, {}, 1.5f}, {}, cell.min + kMargin);
    painter.PopClip();

    if (++cells_ == kColumns * kRows) Finish();
}

int Sheet::Finish() {
    if (std::exchange(cells_, 0) > 0) display_.Capture().SavePng(fmt::format("{}-{}.png", stem_.string(), ++pages_));
    return pages_;
}

}  // namespace game
