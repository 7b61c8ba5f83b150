/*
 * Builds a row for each gift of the day, draws or reloads what it holds, and pays it out after a
 * video. The day's state is kept by HourGifts: the rewards drawn, the time of the roll and the id
 * of the last gift claimed. OnStart draws the rewards and then refreshes the buttons, whose look
 * InitUI derives from that state and the clock. A claim moves the last claimed id up by one, which
 * opens the way to the next gift.
 */
#include "shop/gifts/PopupHourGifts.h"

#include "battle_ui/powerups/PowerupData.h"
#include "foundation/GlobalSetting.h"
#include "foundation/analytics/Vocabulary.h"
#include "foundation/effects/EffectUIManager.h"
#include "foundation/language/GameLanguage.h"
#include "foundation/util/Durations.h"
#include "foundation/widgets/Countdown.h"
#include "foundation/widgets/RewardTiles.h"
#include "home/older/map/SelecLevelManager.h"
#include "online/ads/WatchVideo.h"
#include "shop/gifts/HourGifts.h"

namespace game {
namespace {

constexpr char kResetColour[] = " <color=#37C665>";
constexpr float kTileSize = 150;

std::string ResetText(std::chrono::seconds left) {
    return GameLanguage::Get("popup_hour_gifts_reset_in") + kResetColour + FormatHours(left) + "</color>";
}

}  // namespace

void HourGiftItem::OnCreate() {
    OnTap("btnVideo", [this] { OnWatchClick(); });
    // A gift whose wait has passed unlocks here while the popup stays open, since InitUI compares
    // the clock anew.
    GlobalSetting::Instance().EvtCounttime.Subscribe(*this, [this] { InitUI(); });
}

void HourGiftItem::Init(int gift, const Config& fields) {
    id = gift;
    GetNode().name = fmt::format("hourGift{}", gift);
    // A gift without this field keeps 0 and unlocks as soon as the one before it is claimed.
    fields.ReadOptional("secondToOpen", secondToOpen);
    fields.ReadOptional("minValue", minValue);
    fields.ReadOptional("maxValue", maxValue);
    if (fields.Has("listReward")) {
        for (const Config& reward : fields["listReward"].Items()) listReward.push_back(GameReward::FromConfig(reward));
    }
    // RandomReward writes its amount into the front of this list, so a gold gift needs one entry
    // even when none is configured.
    if (id < HourGifts::kBoosterGift && listReward.empty()) listReward.push_back(GameReward::Gold(0));
    SetText("tvNumber", fmt::format("{}", id + 1));
}

void HourGiftItem::GetBooster() {
    // Emptied first because a new pass at midnight fills the same lists again and would double
    // their ids.
    lstBooster0.clear();
    lstBooster1.clear();
    for (const Powerup& row : PowerupData::Instance().Powerups) {
        if (row.rank == 0) lstBooster0.push_back(row.id);
        if (row.rank == 1) lstBooster1.push_back(row.id);
    }
}

void HourGiftItem::RandomReward() {
    constexpr int kRollTo = 100;
    // Stays false for the whole first pass of a day, as the booster gift stamps the roll last.
    // Were it stamped sooner, the later gifts would look up saved rewards before today's were
    // drawn.
    const bool today = HourGifts::RolledToday();
    if (id < HourGifts::kBoosterGift) {
        // A day whose amount was lost is drawn again, so the gift never pays nothing.
        std::optional<int> saved = today ? HourGifts::SavedGold(id) : std::nullopt;
        if (saved && (*saved < minValue || *saved > maxValue)) {
            Log::Warning("[SAVE] The hour gift {} kept {} gold, which it cannot give, and draws again", id, *saved);
            saved.reset();
        }
        // The upper bound of RandomInt is excluded, hence the + 1: limits of 20 and 50 give an
        // amount from 20 to 50.
        listReward.front().VALUE = saved.value_or(RandomInt(minValue, maxValue + 1));
        if (!saved) HourGifts::SaveGold(id, listReward.front().VALUE);
    } else {
        GetBooster();
        std::optional<RewardList> saved = today ? HourGifts::SavedBoosters() : std::nullopt;
        if (saved && !CanDraw(*saved)) {
            Log::Warning("[SAVE] The hour gift {} kept boosters that it cannot give, and draws again", id);
            saved.reset();
        }
        if (saved) {
            listReward = *std::move(saved);
        } else {
            listReward = HourGifts::DrawBoosters(RandomInt(0, kRollTo), lstBooster0, lstBooster1);
            HourGifts::SaveBoosters(listReward);
            if (!today) HourGifts::MarkRolled();  // a redraw keeps the day's unlock times
        }
    }
    ShowReward();
}

// What a draw can give: one or two single boosters of the ranks on offer.
bool HourGiftItem::CanDraw(const RewardList& boosters) const {
    constexpr std::size_t kMostBoosters = 2;
    const auto offered = [this](const GameReward& reward) {
        return reward.TYPE == REWARDTYPE::BOOSTER && reward.VALUE == 1 &&
               (std::ranges::count(lstBooster0, reward.ID1) > 0 || std::ranges::count(lstBooster1, reward.ID1) > 0);
    };
    // all_of is true for an empty list, so emptiness is ruled out separately.
    return !boosters.empty() && boosters.size() <= kMostBoosters && std::ranges::all_of(boosters, offered);
}

void HourGiftItem::ShowReward() {
    ShowRewards(Child("rewards"), listReward, kTileSize);
}

void HourGiftItem::InitUI() {
    const int last = HourGifts::LastClaimed();
    // With last at 1, gift 2 set to 3600 seconds and 3000 waited, gift 2 shows 600 seconds left
    // and gift 3 just reads as locked. The waits run from the day's roll, not from the claim
    // before, and a last of -1 is what makes gift 0 the next one.
    const auto waited = std::chrono::duration_cast<std::chrono::seconds>(Now() - HourGifts::RolledAt());
    if (id <= last) {
        SetClaimed();
    } else if (id == last + 1 && waited.count() >= secondToOpen) {
        SetUnlockVideo();
    } else {
        SetLockVideo(id == last + 1 ? std::chrono::seconds(secondToOpen) - waited : std::chrono::seconds(0));
    }
}

// The three setters write the same set of nodes, since InitUI runs repeatedly on one row and
// whatever a setter left out would keep its former look.
void HourGiftItem::SetUnlockVideo() {
    SetEnabled("btnVideo", true);
    SetSprite("btnVideo", "ui/button_blue");
    SetVisible("btnVideo/icon", true);
    SetKey("btnVideo/label", "popup_hour_gifts_free");
    SetVisible("icon", true);
    SetVisible("tickObj", false);
    SetGreyed("rewards", false);
}

void HourGiftItem::SetLockVideo(std::chrono::seconds wait) {
    SetEnabled("btnVideo", false);
    SetSprite("btnVideo", "ui/button_grey");
    SetVisible("btnVideo/icon", false);
    // The next gift counts down to its unlock; the later ones wait for it.
    if (wait.count() > 0) {
        SetText("btnVideo/label", FormatHours(wait));
    } else {
        SetKey("btnVideo/label", "popup_hour_gifts_locked");
    }
    SetVisible("icon", true);
    SetVisible("tickObj", false);
    SetGreyed("rewards", false);
}

void HourGiftItem::SetClaimed() {
    SetEnabled("btnVideo", false);
    SetSprite("btnVideo", "ui/button_green");
    SetVisible("btnVideo/icon", false);
    SetKey("btnVideo/label", "popup_hour_gifts_claimed");
    SetVisible("icon", false);
    SetVisible("tickObj", true);
    SetGreyed("rewards", true);
}

void HourGiftItem::OnWatchClick() {
    WatchVideo(*this, AdsLocation::HourGifts, [this] { HandleVideoClose(); });
}

void HourGiftItem::HandleVideoClose() {
    if (HourGifts::LastClaimed() != id - 1) return;  // claimed meanwhile, or a new day began under the video
    EffectUIManager::Instance().CollectRewards(listReward);
    // Gift 2 is paid while the last claim is 1 and then raises it to 2, so a second call for it
    // fails the check above and pays nothing.
    HourGifts::SetLastClaimed(id);
    if (const PopupHourGifts* popup = PopupHourGifts::Existing()) popup->RefreshGifts();
}

void PopupHourGifts::Configure(const Config& fields) {
    giftFields_ = fields["gifts"].Items();
}

void PopupHourGifts::OnCreate() {
    for (int gift = 0; gift < HourGifts::kGifts; ++gift) {
        listHourGift.push_back(&AddRow<HourGiftItem>("gifts", "shop/gifts/HourGiftItem"));
        // Configure has to run before this, and at() throws if it was given fewer gifts than
        // kGifts.
        listHourGift.back()->Init(gift, giftFields_.at(gift));
    }
    OnTap("btnClose", [this] { Close(); });
}

// Also at midnight, while the popup is open.
void PopupHourGifts::OnStart() {
    // At midnight the chain starts again under the player's eyes.
    Countdown::Run(Child("tvTimeHourGift"), Countdown::UntilEndOfToday(), ResetText, [this] { OnStart(); });
    HourGifts::ResetIfNewDay();
    for (HourGiftItem* gift : listHourGift) gift->RandomReward();  // in id order: the last one stamps the day's roll
    // Follows the draws because InitUI reads the roll time that the last of them may have stamped.
    RefreshGifts();
}

void PopupHourGifts::RefreshGifts() const {
    for (HourGiftItem* gift : listHourGift) gift->InitUI();
}

void PopupHourGifts::Show() {
    EffectUIManager::Instance().hUDManager->SetActive(true);
    canCloseWithOverlay = true;
    BasePopup::Show();
}

void PopupHourGifts::Close() {
    SelecLevelManager::ReleaseIfOpen();
    Hide();
}

}  // namespace game
