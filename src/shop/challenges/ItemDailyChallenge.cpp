/*
 * Shows one entry of the challenge list and starts its play. SetInfo turns the day's saved count
 * into the button to show, taps pass through the level and network checks, and the limited modes
 * end in StartChallenge, which counts the play, sets the status and mode and loads the game scene.
 * The PvP modes share the entry but keep no counter and open their own popups instead. Counts are
 * read through PlaysToday, which first lets the manager reset them on a new day.
 */
#include "shop/challenges/ItemDailyChallenge.h"

#include "engine/storage/Settings.h"
#include "foundation/AppConfig.h"
#include "foundation/Const.h"
#include "foundation/GlobalSetting.h"
#include "foundation/analytics/GlobalEventManager.h"
#include "foundation/analytics/Vocabulary.h"
#include "foundation/effects/EffectUIManager.h"
#include "foundation/language/GameLanguage.h"
#include "foundation/popups/Notices.h"
#include "foundation/saving/Saved.h"
#include "online/account/FacebookLoginManager.h"
#include "online/ads/AdsManager.h"
#include "online/ads/WatchVideo.h"
#include "online/conquer/PopupPvPLobby.h"
#include "online/tournament/PopupTournament.h"
#include "shop/challenges/DailyChallengesDataManager.h"
#include "shop/challenges/PopupDailyChallenges.h"

namespace game {
namespace {

using enum PLAYER_STATUS;

constexpr int kFreePlays = 2;
constexpr int kChallengeUnlockLevel = 4;
constexpr int kVideoPlayUnlockLevel = 5;

// The PvP modes have no counter key, so they read as 0 plays without a lookup in the saved
// settings.
int PlaysToday(const std::string& counter) {
    DailyChallengesDataManager::ResetCountersOnNewDay();
    return counter.empty() ? 0 : SavedInt{counter}.Read();  // a negative count gives no plays
}

void ShowPassLevelNotice(int level) {
    PopupNotification::Instance().Show(Localize("notice_title"), Localize("notice_pass_level", level));
}

}  // namespace

void ItemDailyChallenge::Configure(const Config& fields) {
    fields.Read("status", status);
}

void ItemDailyChallenge::OnCreate() {
    OnTap(listButtons[kPlay], [this] { OnPlayClick(); });
    OnTap(listButtons[kVideo], [this] { OnPlayVideoClick(); });
    SetInfo();
    // A list left open over midnight shows the new day's plays as the day begins.
    GlobalSetting::Instance().EvtCounttime.Subscribe(*this, [this] {
        // SetInfo stores the new date, so the entry is rebuilt once when the date changes and not
        // at each event.
        if (StartOfDay(Now()) != shownDay_) SetInfo();
    });
}

std::string ItemDailyChallenge::CounterKey(PLAYER_STATUS status) {
    if (status == PLAYING_DAILY_SURVIVAL) return DailyChallengesDataManager::countSurvival;
    if (status == PLAYING_DAILY_COMBAT) return DailyChallengesDataManager::countCombat;
    return {};
}

bool ItemDailyChallenge::IsPvp() const {
    return status == PLAYING_CONQUER || status == PLAYING_TOURNAMENT;
}

// A button whose story level is still to come looks it, and a tap says which level opens it.
void ItemDailyChallenge::SetInfo() {
    shownDay_ = StartOfDay(Now());
    SetGreyed(listButtons[kPlay], !IsPlayOpen());
    SetGreyed(listButtons[kVideo], !GlobalSetting::HighestLevelRequirement(kVideoPlayUnlockLevel));
    countStr = CounterKey(status);
    const int plays = PlaysToday(countStr);
    if (IsPvp()) {
        TurnOnButton(kPlay);
        return SetKey(std::string(listButtons[kPlay]) + "/tvCount", "btn_play");
    }
    // With 0 or 1 plays the play button shows, at exactly 2 the video button, and from 3 on the
    // lock. After one play the label reads 1/2; once the free plays are gone it lies on a hidden
    // button.
    TurnOnButton(plays < kFreePlays ? kPlay : plays == kFreePlays ? kVideo : kLock);
    SetText(std::string(listButtons[kPlay]) + "/tvCount",
            Format("{0} {1}/{2}", Localize("btn_play"), kFreePlays - plays, kFreePlays));
}

bool ItemDailyChallenge::IsPlayOpen() const {
    return GlobalSetting::HighestLevelRequirement(PlayUnlockLevel());
}

int ItemDailyChallenge::PlayUnlockLevel() const {
    return IsPvp() ? AppConfig::Instance().PVP_LEVEL_UNLOCK() : kChallengeUnlockLevel;
}

void ItemDailyChallenge::TurnOnButton(int index) {
    // The index follows the order of listButtons, which must stay that of the Button enum.
    for (int i = 0; i < std::ssize(listButtons); ++i) SetVisible(listButtons[i], i == index);
}

void ItemDailyChallenge::OnPlayClick() {
    if (IsPvp()) return OpenPvpMode();
    GlobalEventManager::Instance().OnClickTracking(status == PLAYING_DAILY_SURVIVAL ? "survival" : "combat");
    if (!IsPlayOpen()) return ShowPassLevelNotice(PlayUnlockLevel());
    // Without a network the battle starts at once; with one it starts from the interstitial's
    // callback.
    if (!GlobalSetting::NetworkRequirement()) return StartBattle();
    AdsManager::Instance().ShowInter(Guarded(*this, [this] { StartBattle(); }));
}

// The conquer lobby and the tournament are never limited; an interstitial stands at their door.
void ItemDailyChallenge::OpenPvpMode() const {
    const GlobalEventManager& hub = GlobalEventManager::Instance();
    const bool isConquer = status == PLAYING_CONQUER;
    hub.OnButtonClick(isConquer ? "open_pvp" : "open_tournament");
    hub.OnClickTracking(isConquer ? "conquer" : "tournament");
    // Unlike the daily battles, both PvP modes refuse to start without a network. The clicks are
    // reported before these checks, so refused taps are counted too.
    if (!GlobalSetting::NetworkRequirement()) return ShowNoNetwork();
    if (!IsPlayOpen()) return ShowPassLevelNotice(PlayUnlockLevel());
    // The flag is captured by value because the callback may run after this method has returned.
    AdsManager::Instance().ShowInter(Guarded(*this, [isConquer] {
        isConquer ? PopupPvPLobby::Instance().Show(true) : PopupTournament::Instance().Show();
        if (PopupDailyChallenges* list = PopupDailyChallenges::Existing()) list->Hide();
    }));
}

void ItemDailyChallenge::OnPlayVideoClick() {
    // A list left open over midnight still offers yesterday's extra play, where the new day has free ones.
    if (PlaysToday(countStr) < kFreePlays) {
        SetInfo();
        return OnPlayClick();
    }
    // The play button opens at story level 4 but the extra play at 5, so IsPlayOpen cannot stand
    // in for this check.
    if (!GlobalSetting::HighestLevelRequirement(kVideoPlayUnlockLevel)) return ShowNotice("notice_survival_unlock");
    const AdsLocation placement = status == PLAYING_DAILY_SURVIVAL ? AdsLocation::DCSurvival : AdsLocation::DCCombat;
    WatchVideo(*this, placement, [this] { HandleVideoPlay(); });
}

// The extra play of the day also starts with the advantage that a video buys.
void ItemDailyChallenge::HandleVideoPlay() const {
    // Written before StartChallenge, which leaves for the game scene. SaveProgress comes after it,
    // because the counter holds the new play only then.
    The<Settings>().SetInt(Const::WATCH_VIDEO_CONFIRM, 1);
    StartChallenge(status, true);
    FacebookLoginManager::Instance().SaveProgress(countStr);
}

// Static, so that PopupDailyChallenges can start a battle without an entry. A play taken by video
// raises the count from 2 to 3, after which the entry shows the lock. With `counted` false the
// count is left alone.
void ItemDailyChallenge::StartChallenge(PLAYER_STATUS status, bool counted) {
    DailyChallengesDataManager::Instance().ChallengeLevel = Level(status);
    GlobalSetting& app = GlobalSetting::Instance();
    app.SetStatus(status);
    app.SetMode(PLAY_MODE::PVE);
    if (Node* hud = EffectUIManager::Instance().hUDManager) hud->SetActive(false);
    DailyChallengesDataManager::ResetCountersOnNewDay();  // a play taken after midnight is the new day's
    if (const std::string counter = CounterKey(status); counted && !counter.empty()) {
        The<Settings>().SetInt(counter, PlaysToday(counter) + 1);  // a kept negative count starts again from none
    }
    if (PopupDailyChallenges* list = PopupDailyChallenges::Existing()) list->Hide();
    LoadScene(Const::SCENE_GAME);
}

}  // namespace game
