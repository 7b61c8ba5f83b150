#pragma once

#include "foundation/popups/SingletonPopup.h"

namespace game {

// The tasks popup: a page of daily tasks and a page of achievements, one row each. The rows are built afresh each
// time it opens, claimable ones first and claimed ones last.
class PopupDailyAchiments final : public SingletonPopup<PopupDailyAchiments> {
public:
    void OnCreate() override;

    void Show();
    void Hide() override;
    void DailyButton();
    void MissionButton();

private:
    void Init();
    void ShowPage(bool isDaily);
    void RunRenewalCountdown();
    void SetScrolling(bool scrolls);
};

}  // namespace game
