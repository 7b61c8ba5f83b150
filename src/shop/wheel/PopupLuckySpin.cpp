/*
 * Runs the lucky wheel from opening to payout. Show fills the slots, and Opened offers a free spin
 * or, while that is not yet due, a video spin with a countdown. Spin picks the prize before the
 * disc moves; the turning is for show, and Land then sets the disc to the chosen slot. The flags
 * `wasRotate`, `wasStop`, `landedOnce_` and `taken_` mark the stages in that order and decide
 * which taps count. OnUpdate moves the disc, while routines on real time end the spin and swing
 * the pointer. TakeReward pays `landed_` once, doubled beforehand if a video was watched.
 */
#include "shop/wheel/PopupLuckySpin.h"

#include <array>
#include <cmath>
#include <numbers>

#include "engine/storage/Settings.h"
#include "engine/ui/Widgets.h"
#include "foundation/analytics/Vocabulary.h"
#include "foundation/effects/EffectUIManager.h"
#include "foundation/language/GameLanguage.h"
#include "foundation/player/PlayerData.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/util/Durations.h"
#include "foundation/util/FunctionCommon.h"
#include "foundation/widgets/Countdown.h"
#include "foundation/widgets/RewardTiles.h"
#include "home/older/map/SelecLevelManager.h"
#include "online/account/FacebookLoginManager.h"
#include "online/ads/WatchVideo.h"
#include "online/backend/Sync.h"
#include "shop/tasks/AchievementManager.h"

namespace game {
namespace {

// SlotOf takes the first band that reaches the roll, so the table must rise in both `lastRoll` and
// `slot`. A band begins just after the one before it: slot 4 has rolls 12 to 19, which is 8 of the
// 100 from 0 to 99, and slot 7 has 52 to 99, which is 48.
struct Band {
    int lastRoll;
    int slot;
};

// Rolls up to and including `lastRoll` land on `slot`; slots 0 to 2 are the rare ones.
constexpr std::array kBands{Band{1, 0},  Band{3, 1},  Band{6, 2},  Band{11, 3},
                            Band{19, 4}, Band{31, 5}, Band{51, 6}, Band{99, 7}};
constexpr int kFirstSpinSlot = 2;

// Added once per OnUpdate. The total turn has no bearing on the prize, because Land overwrites the
// angle.
constexpr float kDegreesPerFrame = 5.2f;
constexpr int kShortestSpin = 3;
constexpr int kLongestSpin = 4;
constexpr int kDoubled = 2;
constexpr float kCloseSlideSeconds = 1;
constexpr float kCloseDelaySeconds = 2;
constexpr float kCloseGrowSeconds = 1;
// Upright tiles of this size clear the edges of their slice and the rim at this distance from the hub.
constexpr float kSlotRadius = 235;
constexpr float kSlotTileSize = 124;
constexpr float kSlotAmountSize = 38;  // large enough to be read at a glance while the wheel turns

std::chrono::seconds UntilFreeSpin() {
    // One second less, so that the label never shows a time that has already passed.
    const auto left =
        std::chrono::duration_cast<std::chrono::seconds>(PlayerData::Instance().TimeSpinLuckyWheel() - Now());
    return left - std::chrono::seconds(1);
}

bool FreeSpinDue() {
    return PlayerData::Instance().TimeSpinLuckyWheel() - Now() <= std::chrono::seconds(0);
}

}  // namespace

RewardLuckySpin RewardLuckySpin::FromConfig(const Config& fields) {
    RewardLuckySpin slot;
    fields.Read("id", slot.id);
    fields.Read("posZ", slot.posZ);
    for (const Config& reward : fields["reward"].Items()) slot.reward.push_back(GameReward::FromConfig(reward));
    if (fields.Has("limitID")) slot.limitID = fields.Get<std::vector<int>>("limitID");
    return slot;
}

// Gives each booster reward an ID drawn from `limitID`; other rewards, and slots without such a
// list, keep what the config gave them.
void RewardLuckySpin::RandomeRard() {
    for (GameReward& item : reward) {
        if (item.TYPE == REWARDTYPE::BOOSTER && !limitID.empty()) item.ID1 = FunctionCommon::Random(limitID);
    }
}

int PopupLuckySpin::SlotOf(int roll, bool firstSpin) {
    for (const Band& band : kBands) {
        // This test comes before the roll is compared, so a first spin can reach slots 0 to 2 and
        // nothing further. A first roll of 1 gives slot 0, while a roll of 40 fails the first
        // three bands and gives slot 2 here; on a later spin 40 gives slot 6.
        if (band.slot > kFirstSpinSlot && firstSpin) return kFirstSpinSlot;
        if (roll <= band.lastRoll) return band.slot;
    }
    return kBands.back().slot;
}

void PopupLuckySpin::Configure(const Config& fields) {
    for (const Config& slot : fields["slots"].Items()) rewardLuckySpins.push_back(RewardLuckySpin::FromConfig(slot));
}

void PopupLuckySpin::OnCreate() {
    OnTap("btnSpin", [this] { Spin(); });
    OnTap("btnSpinAds", [this] { SpinAds(); });
    OnTap("btnReward", [this] { X2Clamp(); });
    OnTap("btnClose", [this] { TakeReward(); });
    OnTap("btnX", [this] { Hide(); });
    OnTap("wheelSpin", [this] { OnPointerClick(); });
    for (const char* hidden : {"btnSpin", "btnSpinAds", "timeBox", "btnReward", "btnClose", "btnX", "effect"}) {
        SetVisible(hidden, false);
    }
}

void PopupLuckySpin::Show() {
    // The boosters are drawn before the tiles are built, so that the wheel shows the same items it
    // will pay.
    for (RewardLuckySpin& slot : rewardLuckySpins) slot.RandomeRard();
    ShowSlots();
    BasePopup::Show([this] { Opened(); });
}

void PopupLuckySpin::ShowSlots() {
    Node& disc = Child("rectSpin");
    for (const RewardLuckySpin& slot : rewardLuckySpins) {
        Node& place = Child(fmt::format("slot{}", slot.id));
        // Slot i sits at posZ degrees clockwise from the top, so that turning the disc by posZ brings it up.
        const float radians = slot.posZ * std::numbers::pi_v<float> / 180;
        // For example, posZ 0 gives (0, 235), straight above the hub, and posZ 90 gives (235, 0),
        // to its right.
        place.position = Vec2{kSlotRadius * std::sin(radians), kSlotRadius * std::cos(radians)};
        Node& tiles = Child(fmt::format("slot{}/tiles", slot.id));
        ShowRewards(tiles, slot.reward, kSlotTileSize);
        for (const auto& tile : tiles.Children()) tile->Child<Label>("amount").SetFontSize(kSlotAmountSize);
    }
    disc.rotation = 0;
    KeepSlotsUpright();
}

void PopupLuckySpin::KeepSlotsUpright() {
    // The slots ride round with the disc but turn back by as much, so that no amount is ever read upside down.
    const float turn = Child("rectSpin").rotation;
    for (const RewardLuckySpin& slot : rewardLuckySpins) Child(fmt::format("slot{}", slot.id)).rotation = -turn;
}

void PopupLuckySpin::Opened() {
    Node& close = Child("btnX");
    SetVisible("btnX", true);
    const float target = close.position.x;
    // The button starts at the post and slides to its own place. Hide does nothing until the slide
    // ends and sets `canClose`.
    close.position.x = Child("post").position.x;
    Tween(*this, kCloseSlideSeconds, Timing::Real).MoveXTo(close, target).Then([this] { canClose = true; });
    CheckClickSpin();
}

// Chooses between the free spin button and the video button with its countdown. The countdown
// calls this again when it runs out, which swaps the buttons.
void PopupLuckySpin::CheckClickSpin() {
    const bool waiting = !FreeSpinDue();
    SetVisible("btnSpin", !waiting);
    SetVisible("timeBox", waiting);
    SetVisible("btnSpinAds", waiting);
    SetVisible("btnReward", false);
    SetVisible("btnClose", false);
    if (!waiting) return Countdown::Stop(Child("tvTime"));
    Countdown::Run(
        Child("tvTime"), UntilFreeSpin,
        [](std::chrono::seconds left) {
            return GameLanguage::Get("popup_lucky_wheel_free_spin_in") + " " + FormatHours(left);
        },
        [this] {
            if (!wasRotate && !landedOnce_) CheckClickSpin();  // the free spin is due again
        });
}

void PopupLuckySpin::Spin() {
    // Land sets `landedOnce_` and nothing here clears it, so one popup object gives one spin. The
    // check also covers the video's callback, which arrives here long after its button was tapped.
    if (wasRotate || landedOnce_) return;
    wasRotate = true;
    wasStop = false;
    timeRandom = 0;
    Countdown::Stop(Child("tvTime"));
    for (const char* hidden : {"btnSpin", "btnSpinAds", "timeBox", "btnX"}) SetVisible(hidden, false);
    // The prize is settled and the spin recorded before the disc turns, so how long it turns
    // cannot change the result.
    RandomReward();
    timeSpin = static_cast<float>(RandomInt(kShortestSpin, kLongestSpin + 1));
    StartRoutine(CoutTimeSpin(timeSpin));
    // Video spins pass through here too, so they also restart the wait for the free spin.
    PlayerData::Instance().SetTimeSpinLuckyWheel(Now() + std::chrono::hours(static_cast<int>(kFreeSpinHours)));
    // A 3 second spin gives 46 swings of 0.05 s, about 2.3 s, and a 4 second spin gives 56, about
    // 2.8 s. With the 0.4 s lead-in the pointer stops swinging shortly before the disc stops, and
    // then settles.
    StartRoutine(PointerWhenSpin(static_cast<int>(timeSpin) * 10 + 16));
    SetVisible("effect", true);
    SoundManager::Instance().PlaySfxRewind("ui/wheel_tick");
    AchievementManager::Instance().UpdateAchivement(ACHIEVEMENTTYPE::DAILY_spin, true);
}

void PopupLuckySpin::SpinAds() {
    WatchVideo(*this, AdsLocation::LuckyWheelSpin, [this] { Spin(); });
}

void PopupLuckySpin::RandomReward() {
    constexpr int kRollTo = 100;
    Settings& saved = The<Settings>();
    // The key's absence marks the first spin, so it must be looked up before SetInt below writes
    // it.
    const int id = SlotOf(RandomInt(0, kRollTo), !saved.HasKey(Sync::SPIN));
    const RewardLuckySpin* slot = Reward(id);
    // `landed_` is a copy, so doubling it leaves the configured slot as it was. If no slot has
    // this id, the prize is empty and the disc stops at 0.
    landed_ = slot ? slot->reward : RewardList{};
    saved.SetInt(Sync::SPIN, 1);
    FacebookLoginManager::Instance().SaveProgress(Sync::SPIN);
    lastPosition = slot ? slot->posZ : 0;
    Log::Error("Random {}", id);
}

const RewardLuckySpin* PopupLuckySpin::Reward(int id) const {
    const auto found = std::ranges::find(rewardLuckySpins, id, &RewardLuckySpin::id);
    return found == rewardLuckySpins.end() ? nullptr : &*found;
}

void PopupLuckySpin::OnUpdate() {
    if (wasRotate) {
        timeRandom += kDegreesPerFrame;
        Child("rectSpin").rotation = timeRandom;
    }
    // The routine just raises `wasStop`; the landing happens here, in the next update. The slots
    // are straightened last, so that they follow whatever angle the disc was given by the spin,
    // the landing or a wobble.
    if (wasStop) Land();
    KeepSlotsUpright();
}

Routine PopupLuckySpin::CoutTimeSpin(float seconds) {
    co_await RealSeconds(seconds);  // the battle under the popup may stand still
    wasRotate = false;
    wasStop = true;
    SetVisible("effect", false);
}

void PopupLuckySpin::Land() {
    wasStop = false;
    landedOnce_ = true;
    // The disc jumps from wherever it had turned to the slot's own posZ, which brings that slot to
    // the top.
    Child("rectSpin").rotation = lastPosition;
    SoundManager::Instance().PlaySfxRewind("ui/wheel_stop");
    SetVisible("btnSpin", false);
    Node& close = Child("btnClose");
    close.scale = Vec2{0};
    SetVisible("btnClose", true);
    // The double button shows at once, while the plain close button waits 2 seconds at zero scale
    // and then takes 1 second to grow.
    Tween(*this, kCloseGrowSeconds, Timing::Real).After(kCloseDelaySeconds).ScaleTo(close, 1);
    SetVisible("btnReward", true);
}

Routine PopupLuckySpin::PointerWhenSpin(int swings) {
    Node& pointer = Child("pointer");
    co_await Tween(*this, 0.4f, Timing::Real).RotateTo(pointer, -20);
    for (int swing = 0; swing < swings; ++swing) {
        co_await Tween(*this, 0.05f, Timing::Real).RotateTo(pointer, swing % 2 == 0 ? -30.0f : -20.0f);
    }
    co_await Tween(*this, 0.4f, Timing::Real).RotateTo(pointer, 15);
    co_await Tween(*this, 0.5f, Timing::Real).RotateTo(pointer, 0);
}

void PopupLuckySpin::OnPointerClick() {
    // `trgr` is held for the whole wobble. A second one begun midway would take a tilted angle as
    // its rest position and leave the disc there.
    if (wasRotate || trgr) return;
    trgr = true;
    StartRoutine(Wobble());
}

Routine PopupLuckySpin::Wobble() {
    constexpr int kVibrations = 8;
    constexpr float kSeconds = 0.5f;
    Node& wheel = Child("rectSpin");
    Node& pointer = Child("pointer");
    const float wheelRest = wheel.rotation;
    const float pointerRest = pointer.rotation;
    // Each swing is smaller than the one before, as a plucked spring's.
    for (int step = 0; step < kVibrations; ++step) {
        // The reach runs 1, -7/8, 6/8 and so on to -1/8, so the disc swings by -3, then +2.625
        // degrees, and the pointer by -10, then +8.75. The 8 steps of 0.0625 s make half a second.
        const float reach = static_cast<float>(kVibrations - step) / kVibrations * (step % 2 == 0 ? 1.0f : -1.0f);
        // This tween is not awaited, so the pointer and the disc swing together.
        Tween(*this, kSeconds / kVibrations, Timing::Real).RotateTo(pointer, pointerRest - 10 * reach);
        co_await Tween(*this, kSeconds / kVibrations, Timing::Real).RotateTo(wheel, wheelRest - 3 * reach);
    }
    // The last step ends an eighth of a swing off, so both are put back exactly; for the disc this
    // keeps the landed slot at the top.
    wheel.rotation = wheelRest;
    pointer.rotation = pointerRest;
    trgr = false;
}

void PopupLuckySpin::X2Clamp() {
    if (!landedOnce_ || taken_) return;
    WatchVideo(*this, AdsLocation::LuckyWheel, [this] {
        // Doubling must come first, because TakeReward hands over `landed_` as it stands.
        Double();
        TakeReward();
    });
}

void PopupLuckySpin::HandleClampX2() {
    Double();
    TakeReward();
}

void PopupLuckySpin::Double() {
    for (GameReward& item : landed_) item.VALUE *= kDoubled;
}

void PopupLuckySpin::TakeReward() {
    if (!landedOnce_ || taken_) return;
    // Set before paying, so that a later tap, a closing or a video's callback finds the prize
    // already taken and pays nothing more.
    taken_ = true;
    // Handed over at once: the overlay lies above the popups, and nothing is lost if the scene ends while it hides.
    EffectUIManager::Instance().CollectRewards(landed_);
    BasePopup::Hide(SelecLevelManager::ReleaseIfOpen);
}

void PopupLuckySpin::Hide() {
    // Closing is refused during the spin and in the moment between its end and the landing, when
    // the prize is chosen but TakeReward would not yet pay it.
    if (!canClose || wasRotate || wasStop) return;
    if (landedOnce_ && !taken_) return TakeReward();  // a landed wheel pays however it is closed
    Countdown::Stop(Child("tvTime"));
    SetVisible("btnX", false);
    BasePopup::Hide(SelecLevelManager::ReleaseIfOpen);
}

}  // namespace game
