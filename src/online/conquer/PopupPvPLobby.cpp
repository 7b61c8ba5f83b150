/*
 * Runs the conquer lobby: it fills the cards with saved or new opponents, counts down to the next
 * free refresh, and refreshes on a tap or after a video. Show subscribes to the clock and login
 * events and passes BasePopup::Show a callback that starts Open, which goes on to FillCards;
 * OnResetClick starts FillCards anew. Both keep their routine in filling_, so a refresh can stop a
 * fill that is still going. lastReset holds the start of the period and decides which of the two
 * refresh buttons is visible.
 */
#include "online/conquer/PopupPvPLobby.h"

#include "foundation/GlobalSetting.h"
#include "foundation/PlayContext.h"
#include "foundation/analytics/Vocabulary.h"
#include "foundation/language/GameLanguage.h"
#include "foundation/player/PlayerData.h"
#include "foundation/popups/Notices.h"
#include "foundation/saving/Saved.h"
#include "foundation/util/Durations.h"
#include "online/account/FacebookLoginManager.h"
#include "online/account/PopupFacebookProfile.h"
#include "online/ads/WatchVideo.h"
#include "online/conquer/PlayerItemPvP.h"
#include "online/pvp/PvpLevelData.h"

namespace game {
namespace {

constexpr float kCardSeconds = 0.2f;
constexpr float kShortestPause = 1.2f;
constexpr float kLongestPause = 2;

}  // namespace

void PopupPvPLobby::Configure(const Config& fields) {
    fields.Read("cardIds", cardIds_);
}

void PopupPvPLobby::OnCreate() {
    OnTap("btnClose", [this] { OnHomeClick(); });
    OnTap("btnReset", [this] { OnResetClick(); });
    OnTap("btnWatch", [this] { OnWatchClick(); });
    OnTap("btnProfile", [this] { ShowPopupFacebookProfile(); });
    for (const int id : cardIds_) {
        PlayerItemPvP& card = AddRow<PlayerItemPvP>("listConquerOpponent", "online/conquer/PlayerItemPvP");
        card.ID = id;
        // Keeps the card out of sight until its turn in FillCards, when Appear grows it.
        card.GetNode().scale = Vec2{0};
        listConquerOpponent.push_back(&card);
    }
}

void PopupPvPLobby::Show(bool showLoading) {
    ShowPlayerPicture();
    // Set before the first HandleCountTime, because a default date would count as long past and
    // offer the free refresh. With nothing saved, the count starts at the full twelve hours.
    lastReset = LoadDate(PvpLevelData::KEY_LAST_RESET).value_or(Now());
    HandleCountTime();
    GlobalSetting::Instance().EvtCounttime.Subscribe(*this, [this] { HandleCountTime(); });
    FacebookLoginManager::Instance().facebookLoginSuccess.Subscribe(
        *this, [this](bool, bool, bool) { OnFacebookLoginSuccess(); });
    SetText("tvPower", fmt::format("<sprite index=0>{0}", RoundToInt(PlayerData::Instance().POWER())));
    BasePopup::Show([this, showLoading] { filling_ = StartRoutine(Open(showLoading)); });
}

Routine PopupPvPLobby::Open(bool showLoading) {
    if (showLoading) co_await LoadingPause();
    Get<PlayerItemPvP>("playerInConquer").SetupPlayerInfomation();
    co_await FillCards(false);
}

void PopupPvPLobby::HandleCountTime() {
    // After a refresh at 08:00, 17:30 leaves 9000 seconds and shows the video button; from 20:00
    // on the free one shows. The cast drops fractions, so the last part of a second already counts
    // as 0.
    const auto remaining = std::chrono::duration_cast<std::chrono::seconds>(lastReset + kRefreshPeriod - Now());
    const bool waiting = remaining.count() > 0;
    SetVisible("btnWatch", waiting);
    SetVisible("btnReset", !waiting);
    SetText("tvTimeRemain", waiting ? Localize("notice_pvp_refresh") + "\n" + FormatHours(remaining) : "");
}

// The result follows the order of cardIds_, in which OnCreate also made the cards, so entry i
// belongs to card i.
std::vector<std::shared_ptr<Player>> PopupPvPLobby::RenewOpponents() const {
    std::vector<std::shared_ptr<Player>> opponents;
    for (const int id : cardIds_) {
        opponents.push_back(PvpLevelData::Instance().CreateAnOpponent());
        PvpLevelData::SaveConquerOpponent(id, *opponents.back());
    }
    SaveDate(PvpLevelData::KEY_LAST_RESET, Now());
    return opponents;
}

// The cards come up one after another. Whatever they show has been saved before the first of them moves.
Routine PopupPvPLobby::FillCards(bool refreshing) {
    const std::optional<DateTime> saved = LoadDate(PvpLevelData::KEY_LAST_RESET);
    std::vector<std::shared_ptr<Player>> fresh;
    // Without a saved date no period has begun, so a first visit makes a set even though nobody
    // asked for a refresh.
    if (refreshing || !saved) fresh = RenewOpponents();
    lastReset = LoadDate(PvpLevelData::KEY_LAST_RESET).value_or(Now());
    HandleCountTime();

    if (refreshing) co_await LoadingPause();
    for (std::size_t i = 0; i < listConquerOpponent.size(); ++i) {
        PlayerItemPvP& card = *listConquerOpponent[i];
        // A refresh has to shrink cards that may be up. A first set goes straight onto cards that
        // are still at scale 0, and otherwise the card loads the opponent kept under its ID.
        if (refreshing) {
            card.ResetAndCreateNewOpponent(fresh[i]);
        } else if (!fresh.empty()) {
            card.ShowOpponent(fresh[i]);
        } else {
            card.GetCurrentOpponent();
        }
        co_await RealSeconds(kCardSeconds);
    }
}

void PopupPvPLobby::OnResetClick() {
    // Nobody can pick an opponent who is about to be replaced. ShowOpponent enables the button
    // again when the new one arrives.
    for (PlayerItemPvP* card : listConquerOpponent) card->EnableInteractable(false);
    // An opening fill left running would go on putting up cards alongside the refresh.
    filling_.Stop();
    filling_ = StartRoutine(FillCards(true));
}

void PopupPvPLobby::OnWatchClick() {
    // The video leads to the same refresh as the free button, so it too starts a new period of
    // twelve hours.
    WatchVideo(*this, AdsLocation::Error, [this] { OnResetClick(); });
}

Routine PopupPvPLobby::LoadingPause() {
    PopupLoading::Instance().Show(Localize("notice_title"), Localize("notice_loading_data"));
    PvpLevelData::Instance().SetConquerRewards();
    // Nothing is awaited here but the time itself, between 1.2 and 2 seconds.
    co_await Seconds(RandomFloat(kShortestPause, kLongestPause));
    if (PopupLoading* loading = PopupLoading::Existing()) loading->Hide();
}

void PopupPvPLobby::OnHomeClick() {
    // Reset here and not in Hide, so a plain Hide leaves the status and mode as they are, such as
    // those a card's tap has set for its battle.
    GlobalSetting::Instance().SetStatus(PLAYER_STATUS::NONE);
    GlobalSetting::Instance().SetMode(PLAY_MODE::NONE);
    Hide();
}

void PopupPvPLobby::ShowPopupFacebookProfile() {
    if (!GlobalSetting::NetworkRequirement()) return ShowNoNetwork();
    PopupFacebookProfile::Instance().Show();
}

void PopupPvPLobby::Hide() {
    GlobalSetting::Instance().EvtCounttime.Unsubscribe(*this);
    FacebookLoginManager::Instance().facebookLoginSuccess.Unsubscribe(*this);
    BasePopup::Hide({});
}

void PopupPvPLobby::OnFacebookLoginSuccess() {
    StartRoutine(AwaitPicture());
}

Routine PopupPvPLobby::AwaitPicture() {
    // The login event may come before the picture has loaded, so the icon is set after this wait.
    co_await FacebookLoginManager::Instance().AwaitAvatar();
    ShowPlayerPicture();
}

void PopupPvPLobby::ShowPlayerPicture() {
    const FacebookLoginManager& login = FacebookLoginManager::Instance();
    if (login.HasAvatar()) SetSprite("avatarIcon", login.avatarSprite);
}

}  // namespace game
