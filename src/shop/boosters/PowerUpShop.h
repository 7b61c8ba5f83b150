#pragma once

#include <vector>

#include "foundation/popups/SingletonPopup.h"
#include "foundation/saving/Saved.h"
#include "online/backend/Sync.h"

namespace game {

class PackPowerUp;

// Power-ups for a video: two a day, counted by the shop and by the camp's badge.
inline constexpr int kFreeBoostersPerDay = 2;
inline constexpr DailyCounter kFreeBoosters{Sync::FREEBOOSTER, "LAST_DAY_FREE_BOOSTER", kFreeBoostersPerDay};

// The booster shop: every power-up for gems, two free random ones a day for videos, and a strip of those owned,
// whose entries lead to their offers.
class PowerUpShop : public SingletonPopup<PowerUpShop> {
public:
    // `updateBadge` redraws the opener's sign that a free booster is waiting, whenever the day's count changes.
    void Show(Action updateBadge = {});

    // A day's first look at the free boosters, here or at the camp's badge, starts their count again.
    static void ResetFreeBoostersOnNewDay();
    void SetUp();
    void Hide() override;

    void UpdateFreeBooster() const;
    void OnFreeBoosterClick();
    void OnOutOfMoveClick() const;

    // Scrolls to the offer of that power-up and selects it; nothing moves for an id that none has.
    void SnapTo(int index);
    void Select(const PackPowerUp& entry) const;

    void RedrawOwned() const;

    void OnCreate() override;

private:
    void HandleFreeBooster();

    std::vector<PackPowerUp*> lsPackPowerUp;
    Action notiCanGetFreeBooster;
};

}  // namespace game
