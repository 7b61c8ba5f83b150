#pragma once

#include "engine/ui/View.h"
#include "foundation/Prelude.h"

namespace engine {
class ScrollView;
}

namespace game {

// A sideways scroll of full-width pages that settles on one page whenever the finger lets go. It stands on the
// scroll itself, whose children are the pages.
class SnapPager : public View {
public:
    static constexpr float kSettleSeconds = 0.3f;
    static constexpr float kTurnShare = 0.15f;  // of a page

    Event<int> pageChanged;  // once the pager has settled on another page

    void OnCreate() override;
    void OnUpdate() override;

    int Current() const { return current_; }
    int PageCount() const;

    // At once, or with a slide.
    void JumpTo(int page);
    void MoveTo(int page);

    // A disabled pager does not follow the finger.
    void SetEnabled(bool enabled);

private:
    float ShareOf(int page) const;
    int Nearest() const;  // where a let-go pager settles
    void FitPages() const;
    void Settle(int page);

    ScrollView* scroll_ = nullptr;
    int current_ = 0;
    bool touched_ = false;
    Task slide_;
};

}  // namespace game
