/*
 * Shows the honor and weekly boards on two tabs, together with the player's own row. Show adds the
 * weekly rows from the list already held, while LoadHonorBoard adds the daily ones at once or when
 * the backend answers. Either way EndLoading then removes the loading sign, which until then keeps
 * both boards hidden. AddRows notes the player's rank for each board in ownRanks_, and
 * ChangeLeaderboardTo hands it to the own row.
 */
#include "online/leaderboard/PopupPvpLeaderboard.h"

#include "foundation/Const.h"
#include "foundation/GlobalSetting.h"
#include "foundation/language/GameLanguage.h"
#include "foundation/player/PlayerData.h"
#include "foundation/util/Durations.h"
#include "home/older/map/SelecLevelManager.h"
#include "online/account/FacebookLoginManager.h"
#include "online/leaderboard/ItemRank.h"

namespace game {
namespace {

using BarType = PopupPvpLeaderboard::BarType;

constexpr int kTopListSize = 50;
constexpr int kNeighbourhoodSize = 41;
constexpr float kSettleSeconds = 1;

std::string BoardOf(BarType type) {
    return type == BarType::DAILY ? "dailyBoard" : "weeklyBoard";
}

}  // namespace

void PopupPvpLeaderboard::OnCreate() {
    // The toggle's value is ignored: a tap on the tab that is already on would switch it off, and
    // ChangeLeaderboardTo sets it on again.
    OnToggle("tabHonor", [this](bool /*on*/) { ChangeLeaderboardTo(BarType::DAILY); });
    OnToggle("tabWeekly", [this](bool /*on*/) { ChangeLeaderboardTo(BarType::WEEKLY); });
    GlobalSetting::Instance().EvtCounttime.Subscribe(*this, [this] { HandleCountTime(); });
}

void PopupPvpLeaderboard::Show() {
    // AddRows appends, so a second Show on an open popup would list the members twice.
    if (IsShowed()) return;
    SelecLevelManager::FreezeIfOpen();
    LoadHonorBoard();
    AddRows(BarType::WEEKLY, PlayFapManager::Instance().Top50Weekly);
    ChangeLeaderboardTo(BarType::DAILY);
    HandleCountTime();
    BasePopup::Show();
}

void PopupPvpLeaderboard::Hide() {
    SelecLevelManager::ReleaseIfOpen();
    BasePopup::Hide();
}

void PopupPvpLeaderboard::LoadHonorBoard() {
    PlayFapManager& client = PlayFapManager::Instance();
    // A player with points at position 50 or beyond gets the list around them. One at position 12,
    // or one with no points, gets the top list.
    const bool isFarDown =
        FacebookLoginManager::Instance().currentRankPosition >= kTopListSize && PlayerData::Instance().RANKPOINT() != 0;
    const PlayFapManager::Members& list = isFarDown ? client.DataAroundPlayerList : client.Top50;
    const bool isHeld = isFarDown ? client.isLeaderboardLoaded() : client.isTop50LeaderboardLoaded();
    if (isHeld && !client.canReloadLeaderboard()) return ShowHonorRows(list);

    client.lastReset = Now();
    // The lambda refers to the client's own list and reads it when the answer is in, so it shows
    // the rows that have just arrived.
    const Action onComplete = Guarded(*this, [this, &list] { ShowHonorRows(list); });
    const Action onError = Guarded(*this, [this] {
        SetKey("dailyBoard/note", "notice_error");
        // An empty list brings up the "empty" sign and still leads to EndLoading, so a failed
        // request does not leave the popup loading.
        ShowHonorRows({});
    });
    if (isFarDown)
        return client.GetLeaderBoardAroundPlayer(Const::PVP_LEADERBOARD, kNeighbourhoodSize, onComplete, onError);
    client.GetLeaderboardTop50(onComplete, onError);
}

void PopupPvpLeaderboard::ShowHonorRows(const PlayFapManager::Members& members) {
    AddRows(BarType::DAILY, members);
    Delay(kSettleSeconds, [this] { EndLoading(); });
}

void PopupPvpLeaderboard::AddRows(BarType board, const PlayFapManager::Members& members) {
    const View& page = At(BoardOf(board));
    page.SetVisible("empty", members.empty());
    for (const PlayFabLeaderboardMember& member : members) {
        page.AddRow<ItemRank>("rows", "online/ItemRank").Load(member);
        if (member.id == FacebookLoginManager::Instance().facebookID) {
            ownRanks_[ToInt(board)] = std::to_string(member.rankPosition);
        }
    }
}

void PopupPvpLeaderboard::EndLoading() {
    // Must come before ChangeLeaderboardTo, which shows no board while the loading sign is
    // visible. Passing selected_ keeps a tab that was picked during the wait.
    SetVisible("loading", false);
    SetVisible("itemPlayerRank", true);
    ChangeLeaderboardTo(selected_);
}

void PopupPvpLeaderboard::ChangeLeaderboardTo(BarType type) {
    selected_ = type;
    SetOn("tabHonor", type == BarType::DAILY);
    SetOn("tabWeekly", type == BarType::WEEKLY);
    for (const BarType board : EnumValues<BarType>())
        SetVisible(BoardOf(board), board == type && !IsVisible("loading"));
    Get<ItemRank>("itemPlayerRank").SetupPlayerInfomation(ownRanks_[ToInt(type)]);
}

void PopupPvpLeaderboard::HandleCountTime() {
    const std::chrono::seconds remaining = PlayFapManager::Instance().NextReload() - Now();
    SetText("timeRemainDisplay", remaining.count() > 0 ? Localize("popup_pvp_reload_time", FormatHours(remaining))
                                                       : Localize("popup_pvp_reload_cta"));
}

}  // namespace game
