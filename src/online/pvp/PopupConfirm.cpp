/*
 * Runs the popup between the offer of a PvP match and its battle. Both Show forms set their texts
 * and buttons and meet in Open, which fills in the armies, the rewards and the opponent from the
 * passed level and PvpLevelData. Both play buttons lead to HandleButtonPlay, which fades out, runs
 * the caller's action and loads the battle. Closing takes another way: Hide without arguments
 * brings the currency display back, drops conquer data where it applies and runs the caller's hide
 * action.
 */
#include "online/pvp/PopupConfirm.h"

#include "battle/stats/CharacterData.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Widgets.h"
#include "foundation/GlobalSetting.h"
#include "foundation/effects/EffectUIManager.h"
#include "foundation/language/GameLanguage.h"
#include "foundation/popups/Notices.h"
#include "foundation/popups/PopupManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/widgets/RewardTiles.h"
#include "home/older/map/SelecLevelManager.h"
#include "online/pvp/PvpBattle.h"
#include "online/pvp/PvpLevelData.h"
#include "online/pvp/QuickMatch.h"
#include "progression/avatars/Avatar.h"
#include "progression/skins/screen/PopupBuySkin.h"
#include "progression/upgrades/UpgradeUIManager.h"

namespace game {
namespace {

// Views are numbered by a type's distance from MINER, so MINER on the player's side is
// "lsLaybleAvatarsPlayer0". Reordering the enum would point the types at other views.
std::string AvatarName(std::string_view side, UnitType type) {
    return fmt::format("{}{}", side, ToInt(type) - ToInt(UnitType::MINER));
}

bool CarriesType(const Level& level, UnitType type) {
    return std::ranges::any_of(level.enemyUnits, [type](const ReinforceUnit& unit) { return unit.type == type; });
}

void ShowCurrencyHud(bool shown) {
    if (EffectUIManager* effects = EffectUIManager::Existing()) effects->hUDManager->SetActive(shown);
}

}  // namespace

void PopupConfirm::OnCreate() {
    OnTap("playPvpButton", [this] { OnQuickmatchPvpClick(); });
    OnTap("conquerButton", [this] { HandleButtonPlay(); });
    OnTap("findPlayerButton", [this] { OnFindClick(); });
    OnTap("buttonUpgradeObj", [] { UpgradeUIManager::Instance().Show(); });
    OnTap("buttonSkinObj", [] { PopupBuySkin::Instance().ShowPopupSkin(); });
}

// Each showing is a new popup, so this runs once for every match that is offered.
void PopupConfirm::OnStart() {
    The<Settings>().SetInt("watch_video_confirm", 0);  // an advantage bought for the last battle is not carried over
    QuickMatchQuota::ResetIfNewDay();
}

// Leaves isTournament false and sets no hide action, so the rewards come from the level and
// closing runs nothing of the caller's.
void PopupConfirm::Show(const Level& shown, Action onPlayClick, const std::string& power) {
    playClickCallback = std::move(onPlayClick);
    SetKey("title", "level_confirm_conquer_mission");
    SetKey("tvRewardDesciption", "level_confirm_win_rewards");
    SetVisible("conquerButton", true);
    Open(shown, power);
}

void PopupConfirm::Show(const Level& shown, const std::string& power, Action onHideCallback, bool isInTournament) {
    isTournament = isInTournament;
    hideCallback = std::move(onHideCallback);
    SetKey("title", isInTournament ? "tournament_mission" : "level_confirm_conquer_mission");
    SetKey("tvRewardDesciption", isInTournament ? "level_confirm_tour_rewards" : "level_confirm_win_rewards");
    SetVisible("playPvpButton", !isInTournament);
    SetVisible("findPlayerButton", !isInTournament);
    if (!isInTournament) {
        SetVisible("buttonUpgradeObj", false);
        SetVisible("buttonSkinObj", false);
    }
    Open(shown, power);
}

void PopupConfirm::Open(const Level& shown, const std::string& power) {
    // Stored first, because CheckData and ShowRewardRow read the member and not the argument.
    level = shown;
    SoundManager::Instance().PlayUIButtonClick();
    ShowCurrencyHud(false);
    CheckData();
    ShowRewardRow();
    const PvpLevelData& pvp = PvpLevelData::Instance();
    if (const auto& opponent = pvp.pvpOpponentData) {
        SetPlainText("tvMapID", opponent->Name);
        SetSprite("opponentAvatar", pvp.AvatarOf(*opponent));
    }
    SetText("tmpContent", "<sprite index=0>" + power);
    PopupManager::Instance().popupConfirm = this;  // so that the upgrade screen can bring it back up to date
    BasePopup::Show();
}

void PopupConfirm::CheckData() {
    for (const UnitType type : kTrainableTypes) ShowArmy(type);
}

// A type that the player has yet to unlock names the level that brings it; one that the opponent does not field is
// marked as not allowed.
void PopupConfirm::ShowArmy(UnitType type) const {
    Get<Avatar>(AvatarName("lsLaybleAvatarsPlayer", type)).Show(ListedUnit::OfPlayer(type));

    const auto& opponent = PvpLevelData::Instance().pvpOpponentData;
    const std::string name = AvatarName("lsLaybleAvatarsEnemy", type);
    Avatar& enemy = Get<Avatar>(name);
    // Without an opponent the enemy's avatar is hidden and the marks below are not reached.
    if (!opponent) return enemy.GetNode().SetActive(false);
    ListedUnit unit = ListedUnit::OfOpponent(type, opponent, true);
    for (const ReinforceUnit& entry : level.enemyUnits) {
        // Levels in the level data count from 0 and are shown from 1: an entry at 4 reads as 5. A
        // type with no entry keeps the level that OfOpponent gave it.
        if (entry.type == type) unit.unitLevel = entry.level + 1;
    }
    enemy.Show(unit);

    const bool fielded = CarriesType(level, type);
    const View& avatar = At(name);
    avatar.SetEnabled("", fielded);
    avatar.SetGreyed("frame", !fielded);
    avatar.SetVisible("lock", !fielded);
    // Written after Show, so it replaces the level text; for a fielded type that text stays.
    if (!fielded) avatar.SetKey("tmpLevelUnit", "unit_not_allowed");
}

void PopupConfirm::ShowRewardRow() {
    rewards = isTournament ? PvpLevelData::Instance().tournamentWinRewardsList : level.winRewards;
    // The qualifier is needed: inside the class the bare name finds this method, which hides the
    // free function.
    game::ShowRewardRow(Get<ScrollView>("scrollRect"), Child("rewardsRect"), rewards);
}

void PopupConfirm::OnQuickmatchPvpClick() {
    // Only a quick match draws on the daily quota; the conquer button goes straight to
    // HandleButtonPlay.
    if (!QuickMatchQuota::TryTake()) return ShowNotice("notice_out_of_move");
    HandleButtonPlay();
}

void PopupConfirm::HandleButtonPlay() {
    // The battle loads after the fade, so a second tap could still arrive and start it all again.
    // The flag is not reset, which works because each showing is a new popup.
    if (std::exchange(isStarting_, true)) return;
    SoundManager::Instance().SwitchSceneSFX();
    EffectUIManager::Instance().AnimOut(Guarded(*this, [this] {
        DrawPvpBattlefieldAhead();
        ShowCurrencyHud(false);
        // Set by the conquer form alone; a quick match gets here with an empty action.
        Call(playClickCallback);
        // This is the base overload that takes an action, not the Hide() below. The level and
        // opponent therefore stay in PvpLevelData for the battle, and the hide action does not
        // run.
        Hide([] { LoadPvpBattle(); });
    }));
}

void PopupConfirm::OnFindClick() {
    Hide([] { FindQuickMatch(); });
}

void PopupConfirm::Hide() {
    // Only a conquer match drops its level and opponent on closing; in any other state they stay
    // in PvpLevelData.
    if (GlobalSetting::Instance().CheckStatus(PLAYER_STATUS::PLAYING_CONQUER)) {
        PvpLevelData::Instance().ClearConquerTracking();
    }
    SelecLevelManager::ReturnFromConfirmIfOpen();
    ShowCurrencyHud(true);
    Call(hideCallback);
    BasePopup::Hide({});
}

}  // namespace game
