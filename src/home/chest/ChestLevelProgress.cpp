/*
 * Shows the saved star count as a bar and a chest, and plays the arrival of a newly won star.
 * CheckValue redraws everything from StarCount, whereas CollectStar moves the bar alone and lets
 * ShowState bring text, clip and button up to date at the end. The scale, maximum_, grows with the
 * count, so surplus stars keep the bar full.
 */
#include "home/chest/ChestLevelProgress.h"

#include "engine/anim/Skeleton.h"
#include "foundation/effects/EffectUIManager.h"
#include "home/chest/PopupOpenChestLandscape.h"
#include "home/chest/StarCount.h"
#include "home/story/ChapterData.h"

namespace game {
namespace {

constexpr char kFullClip[] = "full";
constexpr char kIdleClip[] = "idle";

void ShowBarText(const View& view, float value) {
    // Rounded because the bar may hold a fraction while it moves.
    view.SetPlainText("tvProcess", fmt::format("{}/{}", static_cast<int>(std::round(value)), StarCount::kChestStars));
}

}  // namespace

void ChestLevelProgress::OnCreate() {
    OnTap("btnChest", [this] { OnChestClick(); });
    PopupManager::Instance().EvtPopupClose.Subscribe(*this, [this](BasePopup* popup) { HandleClosePopup(popup); });
}

// A chest that was put back full shakes again.
void ChestLevelProgress::HandleClosePopup(const BasePopup* popup) {
    if (dynamic_cast<const PopupOpenChestLandscape*>(popup)) CheckValue();
}

void ChestLevelProgress::OnStart() {
    // Draws the old count first; CollectStar adds the new star afterwards.
    CheckValue();
    if (!ChapterData::readyToEarnStar()) return;
    // Cleared before the routine starts, so that one win brings in one star.
    ChapterData::SetReadyToEarnStar(false);
    StartRoutine(CollectStar());
}

void ChestLevelProgress::CheckValue() {
    const int count = StarCount::Get();
    // 4 stars fill 4/10 of the bar, while 13 are measured against 13 and not 10.
    maximum_ = static_cast<float>(std::max(count, StarCount::kChestStars));
    ShowBar(static_cast<float>(count));
    ShowState();
}

void ChestLevelProgress::ShowBar(float value) {
    value_ = value;
    SetFill("chestProgress", maximum_ > 0 ? value_ / maximum_ : 0);
}

void ChestLevelProgress::ShowState() {
    ShowBarText(*this, value_);
    const bool full = value_ >= StarCount::kChestStars;
    Skeleton& chest = Get<Skeleton>("chestAnim");
    chest.Loop(full ? kFullClip : kIdleClip);
    SetEnabled("btnChest", full);
}

// The star is counted as soon as it is shown, so that leaving the screen while it flies loses nothing; the bar
// catches up once it has landed.
Routine ChestLevelProgress::CollectStar() {
    EffectUIManager::Instance().CollectRewards({GameReward(REWARDTYPE::STAR, 0, 1)});
    const int earned = StarCount::Add(1);
    co_await Seconds(kStarLandsSeconds);

    const auto target = static_cast<float>(earned);
    // The seventh star moves the bar from 6 to 7 out of 10. The thirteenth raises a maximum of 12
    // to 13 and starts at 13, so the bar simply stays full.
    if (earned > StarCount::kChestStars) {
        maximum_ += 1;
        ShowBar(maximum_);
    } else {
        maximum_ = static_cast<float>(StarCount::kChestStars);
        ShowBar(target - 1);
    }
    motion_ = Tween(*this, kBarSeconds).Value(value_, target, [this](float value) { ShowBar(value); }).Then([this] {
        ShowState();
    });
}

void ChestLevelProgress::OnChestClick() {
    // The popup calls back once the stars are spent, and the bar is then drawn from the lower
    // count.
    PopupOpenChestLandscape::Instance().Show([this] { CheckValue(); });
    Get<Skeleton>("chestAnim").Loop(kIdleClip);
}

}  // namespace game
