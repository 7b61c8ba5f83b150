/*
 * Shows or hides the small marks that call the player to a control. Badge::OnCreate sets the
 * pulse, lets the subclass subscribe, then calls Check, which joins the subclass's IsDue with the
 * state of the control. Later checks come from events of NotificationIngameManager or the clock,
 * or from an owner calling the badge's public method. The tests read saved state afresh, so a
 * badge keeps no answer of its own.
 */
#include "shop/badges/Badges.h"

#include <array>

#include "engine/storage/Settings.h"
#include "engine/ui/Widget.h"
#include "engine/ui/widgets/Control.h"
#include "foundation/GlobalSetting.h"
#include "foundation/player/PlayerData.h"
#include "shop/badges/NotificationIngameManager.h"
#include "shop/boosters/PowerUpShop.h"
#include "shop/gifts/HourGifts.h"
#include "shop/store/FreeGold.h"

namespace game {
namespace {

constexpr int kHourGiftsADay = 4;  // the id of the last gift
constexpr std::array kChestLevels{1, 4, 8, 13, 17};
// Must equal the last entry of kChestLevels, because HasChest picks out the final milestone by
// this value.
constexpr int kLastChestLevel = 17;

NotificationIngameManager& Relay() {
    return NotificationIngameManager::Instance();
}

}  // namespace

void Badge::Configure(const Config& fields) {
    fields.ReadOptional("image", image_);
}

void Badge::OnCreate() {
    // Each badge pulses at a speed of its own, so that a row of them does not beat in step.
    if (Node* image = GetNode().FindChild(image_); image && image->Find<Widget>()) {
        const auto [slowest, fastest] = PulseSpeeds();
        // Dividing by the speed lengthens the period: the default range of 0.5 to 1 gives one to
        // two times the set period, and a speed of 0.1 gives ten times.
        image->Get<Widget>().decoration.period /= World::Current().cosmetic.Float(slowest, fastest);
    }
    // Subscribing comes first because some subclasses also start a new day's count there, and the
    // check must read the count after that.
    Subscribe();
    Check();
}

void Badge::Check() {
    if (Node* image = GetNode().FindChild(image_)) image->SetActive(IsDue() && MarksLiveControl());
}

// A badge calls for a tap, which a disabled control would not take.
bool Badge::MarksLiveControl() const {
    // A badge on a node without a control counts as live.
    const Control* control = GetNode().Find<Control>();
    return !control || control->IsEnabled();
}

bool NotiCanBuySkin::IsDue() const {
    return NotificationIngameManager::CheckAllSkin();
}

void NotiCanBuySkin::Subscribe() {
    // A skin is priced in gold or in gems, so either change can alter the answer.
    Relay().EvtGoldChange.Subscribe(*this, [this] { Check(); });
    Relay().EvtGemChange.Subscribe(*this, [this] { Check(); });
}

bool NotiCanUpgrade::IsDue() const {
    return NotificationIngameManager::CheckAllUnit();
}

void NotiCanUpgrade::Subscribe() {
    Relay().EvtGoldChange.Subscribe(*this, [this] { Check(); });
    Relay().EvtGemChange.Subscribe(*this, [this] { Check(); });
}

bool NotiCanSpendCurrency::IsDue() const {
    return NotificationIngameManager::CheckAllSkin() || NotificationIngameManager::CheckAllUnit();
}

void NotiCanSpendCurrency::Subscribe() {
    Relay().EvtGoldChange.Subscribe(*this, [this] { Check(); });
    Relay().EvtGemChange.Subscribe(*this, [this] { Check(); });
    Relay().EvtChangeScene.Subscribe(*this, [this] { Check(); });
}

bool NotiCanClaimHourGift::IsDue() const {
    // With gift 3 claimed last the badge still shows; with gift 4 it goes.
    return HourGifts::LastClaimed() < kHourGiftsADay;
}

void NotiCanClaimHourGift::Subscribe() {
    HourGifts::ResetIfNewDay();
    GlobalSetting::Instance().EvtCounttime.Subscribe(*this, [this] { Check(); });
}

bool NotiCanGetFreeBooster::IsDue() const {
    return kFreeBoosters.HasLeft();
}

// The camp opened on a new day shows the new day's free boosters.
void NotiCanGetFreeBooster::Subscribe() {
    PowerUpShop::ResetFreeBoostersOnNewDay();
}

// A chest opens once the player is past its level: with a highest level of 5 and chest 1 received,
// 4 < 5 makes chest 4 due, while a highest level of 4 does not.
bool NotiCanOpenProgressChest::HasChest(int highestLevel) {
    const Settings& saved = The<Settings>();
    for (const int milestone : kChestLevels) {
        if (saved.HasKey(fmt::format("RECEIVED_CHEST_LEVEL_{0}", milestone))) continue;
        if (milestone != kLastChestLevel && milestone < highestLevel) return true;
        // No level follows the last one to prove it was won, so the saved completion flag is asked
        // for as well.
        if (milestone == kLastChestLevel && highestLevel >= kLastChestLevel &&
            saved.GetInt("complete_all_level") == 1) {
            return true;
        }
    }
    return false;
}

bool NotiCanOpenProgressChest::IsDue() const {
    return HasChest(PlayerData::Instance().HighestLevel());
}

bool FreeCoinIsReady::IsDue() const {
    return FreeGoldLeft();
}

void FreeCoinIsReady::Subscribe() {
    kFreeGoldVideos.ResetIfNewDay();  // the camp opened on a new day shows the new day's free gold
    Relay().GetFreeCoinEvent.Subscribe(*this, [this] { Check(); });
}

bool Noti7day::IsDue(const std::vector<Noti7day>& records) {
    const PlayerData& player = PlayerData::Instance();
    // A day without a record shows no badge; of several records for one day the first counts.
    const auto found = std::ranges::find(records, player.Day(), &Noti7day::day);
    return found != records.end() && !player.IsClaimedThisWeek(found->key);
}

}  // namespace game
