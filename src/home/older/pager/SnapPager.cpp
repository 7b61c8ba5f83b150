#include "home/older/pager/SnapPager.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/ui/Widgets.h"

namespace game {

void SnapPager::OnCreate() {
    scroll_ = &GetNode().Get<ScrollView>();
}

int SnapPager::PageCount() const {
    return static_cast<int>(GetNode().Children().size());
}

// Each page is as wide as the window on them, whatever the shape of the screen.
void SnapPager::FitPages() const {
    const Vec2 size = scroll_->Box().Size();
    if (size.x <= 0) return;
    for (const auto& page : GetNode().Children())
        if (auto* widget = page->Find<Widget>()) widget->SetSize(size);
}

float SnapPager::ShareOf(int page) const {
    return PageCount() > 1 ? static_cast<float>(page) / static_cast<float>(PageCount() - 1) : 0;
}

// A swipe of a small share of a page is enough to turn it, one page at a time.
int SnapPager::Nearest() const {
    const float pulled = scroll_->Position() * static_cast<float>(std::max(PageCount() - 1, 0)) - current_;
    const int turn = pulled > kTurnShare ? 1 : pulled < -kTurnShare ? -1 : 0;
    return std::clamp(current_ + turn, 0, std::max(PageCount() - 1, 0));
}

void SnapPager::JumpTo(int page) {
    FitPages();
    slide_.Stop();
    scroll_->SetPosition(ShareOf(page));
    current_ = page;
}

void SnapPager::MoveTo(int page) {
    FitPages();
    slide_.Stop();
    slide_ = Tween(*this, kSettleSeconds, Timing::Real)
                 .Value(scroll_->Position(), ShareOf(page), [this](float share) { scroll_->SlideTo(share); })
                 .Then([this, page] { Settle(page); });
}

void SnapPager::Settle(int page) {
    if (std::exchange(current_, page) != page) pageChanged.Raise(page);
}

void SnapPager::SetEnabled(bool enabled) {
    scroll_->scrolls = enabled;
}

// While a finger is down the scroll follows it; when it lets go, the nearest page slides into place.
void SnapPager::OnUpdate() {
    FitPages();
    const bool touching = !The<Input>().Pointers().empty();
    if (touching) {
        touched_ = true;
        return;
    }
    if (!std::exchange(touched_, false) || slide_.IsRunning()) return;
    if (scroll_->Position() != ShareOf(current_)) MoveTo(Nearest());
}

}  // namespace game
