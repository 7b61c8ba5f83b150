/*
 * Runs the knock-out bracket from the entry fee to the start of each battle. Enrolling draws the
 * seven bots and the first-round winners at once; only the other semi-final is left until the
 * final is set up. PvpLevelData holds the state, with currentRound as its clock: 0 before the
 * first round, 1 before the semi-final, 2 before the final. Each Setup method also picks
 * tournamentPlayer, which OnPlayClick turns into a level and StartRound takes to the battle. Show
 * is the way back in, and reads the round and the win and lose flags to choose the screen.
 */
#include "online/tournament/PopupTournament.h"

#include "battle_ui/rewards/GameReward.h"
#include "engine/ui/layout/Layouts.h"
#include "foundation/Const.h"
#include "foundation/GlobalSetting.h"
#include "foundation/PlayContext.h"
#include "foundation/effects/EffectUIManager.h"
#include "foundation/language/GameLanguage.h"
#include "foundation/player/PlayerData.h"
#include "foundation/popups/Notices.h"
#include "foundation/sound/SoundManager.h"
#include "online/account/FacebookLoginManager.h"
#include "online/account/PopupFacebookProfile.h"
#include "online/backend/PlayFapManager.h"
#include "online/pvp/PvpBattle.h"
#include "online/pvp/PvpLevelData.h"
#include "online/tournament/ItemPlayer.h"

namespace game {
namespace {

constexpr int kFirstRoundPlaces = 8;
constexpr int kSecondRoundPlaces = 4;
constexpr int kFinalRound = PvpLevelData::kTournamentRounds - 1;  // the value of currentRound before the final
constexpr float kEnrolSeconds = 1;
constexpr float kShortestSlotPause = 0.2f;
constexpr float kLongestSlotPause = 0.5f;
constexpr float kShortestWait = 1;
constexpr float kLongestWait = 3;

constexpr Color kPlayerLine{0.07f, 0.64f, 0.72f, 1};
constexpr Color kBeatenLine{0.5f, 0.5f, 0.5f, 1};

Color OpponentLine() {
    return ThemeColor("enemy");
}

// The bot that holds first-round place `place`, 1 to 7.
std::shared_ptr<Player> BotAt(int place) {
    // Place 0 is the player and has no bot, so place 1 reads bots[0]; a place past the end of the
    // list gives null.
    const auto& bots = PvpLevelData::Instance().tournamentOpponentList;
    return place >= 1 && place <= std::ssize(bots) ? bots[place - 1] : nullptr;
}

// The list holds first-round places, not bot indexes: with {0, 3, 4, 7}, places 3, 4 and 7 have
// won and 1, 2, 5 and 6 are out.
bool WonFirstRound(int place) {
    return std::ranges::find(PvpLevelData::Instance().playerWinIn1stRound, place) !=
           PvpLevelData::Instance().playerWinIn1stRound.end();
}

std::string PowerText(int power) {
    return fmt::format("<sprite index=0>{0}", power);
}

}  // namespace

void PopupTournament::OnCreate() {
    OnTap("enrollButton", [this] { OnEnrollClick(); });
    OnTap("playButton", [this] { OnPlayClick(); });
    OnTap("btnProfile", [this] { ShowPopupFacebookProfile(); });
    OnTap("claimButton", [this] { OnClaimRewardClick(); });
    SetVisible("claimButton", false);  // the final's rewards are paid by the end of the battle
    SetText("enrollButton", Localize("tournament_enroll", kEntryGems));
}

void PopupTournament::OnClaimRewardClick() {
    EffectUIManager::Instance().CollectRewards(PvpLevelData::Instance().tournamentWinRewardsList);
    SetVisible("enrollButton", true);
}

// Rounds count from 1 and places from 0, so Slot(2, 3) finds "playerListIn2ndRound3"; a round
// outside 1 to 3 throws from at().
ItemPlayer& PopupTournament::Slot(int round, int place) const {
    static constexpr std::array kRounds{"playerListIn1stRound", "playerListIn2ndRound", "playerListIn3rdRound"};
    return Get<ItemPlayer>(fmt::format("{}{}", kRounds.at(round - 1), place));
}

void PopupTournament::Show() {
    FacebookLoginManager::Instance().facebookLoginSuccess.Subscribe(
        *this, [this](bool, bool, bool) { OnFacebookLoginSuccess(); });
    ShowPicture();
    SetText("tvPower", PowerText(RoundToInt(PlayerData::Instance().POWER())));
    BasePopup::Show();

    PvpLevelData& pvp = PvpLevelData::Instance();
    // The whole bracket is wiped first, since the widgets may still show an earlier state and the
    // branches below fill only what their round needs.
    for (int place = 0; place < kFirstRoundPlaces; ++place) Slot(1, place).SetUnknown();
    for (int place = 0; place < kSecondRoundPlaces; ++place) Slot(2, place).SetUnknown();
    for (int place = 0; place < 2; ++place) Slot(3, place).SetUnknown();
    Slot(1, 0).SetInfo(nullptr, true);

    const auto finished = [&](const char* title, const char* text) {
        pvp.ClearTournamentTracking();
        PopupNotification::Instance().Show(Localize(title), Localize(text));
        SetVisible("enrollButton", true);
    };
    // The flags come before the round, because currentRound was already raised when the battle
    // began: after a loss in round one it stands at 1 and would otherwise set up the semi-final.
    if (pvp.isLosing) return finished("notice_unfortunately", "notice_try_again");
    if (pvp.isWinning) return finished("notice_congratulation", "notice_win_tournament");
    if (pvp.currentRound == 0 && !pvp.isInTournament) return SetVisible("enrollButton", true);
    if (pvp.currentRound == 0) ShowFirstRound();  // a tournament kept from an earlier run
    if (pvp.currentRound == 1) SetupSemiFinal();
    if (pvp.currentRound == kFinalRound) SetupFinal();
    // At 3 the final's battle has already begun, so there is no round left to offer.
    if (pvp.currentRound > kFinalRound) return;
    SetVisible("playButton", true);
    AnnounceOpponent();
}

void PopupTournament::AnnounceOpponent() const {
    if (!tournamentPlayer) return;
    PopupNotification::Instance().Show(Localize("tournament"),
                                       Localize("notice_next_opponent") + tournamentPlayer->Name);
}

void PopupTournament::OnEnrollClick() {
    if (!GlobalSetting::NetworkRequirement()) return ShowNoNetwork();
    PlayerData& wallet = PlayerData::Instance();
    if (wallet.Gem() < kEntryGems) return ShowNotEnoughGems();
    wallet.AddGem(-kEntryGems);
    PlayFapManager::Instance().SendKeys({Const::GEM});

    PvpLevelData& pvp = PvpLevelData::Instance();
    pvp.CreateTournamentPlayer();
    // One winner per pair, indexed by second-round place. The upper bound is excluded, so entry 1
    // is place 2 or 3, entry 2 is 4 or 5 and entry 3 is 6 or 7. The player fills entry 0, so the
    // bot at place 1 is never among the winners.
    pvp.playerWinIn1stRound = {0, RandomInt(2, 4), RandomInt(4, 6), RandomInt(6, 8)};
    PopupLoading::Instance().Show(Localize("notice_title"), Localize("waiting_opponent_ready"));
    setup_ = StartRoutine(SetupFirstRound());
    pvp.SaveTournament(false);  // with the bracket just drawn, and with the fee paid
    SetVisible("enrollButton", false);
    Delay(kEnrolSeconds, [this] {
        ShowRoundToPlay();
        SetVisible("playButton", true);
        if (PopupLoading* loading = PopupLoading::Existing()) return loading->Hide([this] { AnnounceOpponent(); });
        AnnounceOpponent();
    });
}

Routine PopupTournament::SetupFirstRound() {
    for (int place = 0; place < kSecondRoundPlaces; ++place) Slot(2, place).SetUnknown();
    for (int place = 0; place < 2; ++place) Slot(3, place).SetUnknown();
    Slot(1, 0).SetInfo(nullptr, true);
    Slot(1, 0).SetBorderAnimation();
    // Set before the first pause, so that the opponent is known while the other places are still
    // filling.
    tournamentPlayer = BotAt(1);
    for (int place = 1; place < kFirstRoundPlaces; ++place) {
        Slot(1, place).SetInfo(BotAt(place), false);
        Slot(1, place).SetBorderAnimation();
        // Six pauses of 0.2 to 0.5 seconds make 1.2 to 3 seconds in all, longer than the one
        // second after which the play button appears; OnPlayClick therefore stops this routine.
        if (place + 1 < kFirstRoundPlaces) co_await Seconds(RandomFloat(kShortestSlotPause, kLongestSlotPause));
    }
}

void PopupTournament::ShowFirstRound() {
    ShowRoundToPlay();
    setup_ = StartRoutine(SetupFirstRound());
}

// The play button names the round that the player is about to play.
void PopupTournament::ShowRoundToPlay() const {
    const int round = PvpLevelData::Instance().currentRound;
    SetText("playButton/label",
            round == kFinalRound ? Localize("tournament_play_final") : Localize("tournament_play_round", round + 1));
}

// The first round as it went: the player's place and line in cyan, the others in red, and the losers beaten.
void PopupTournament::ShowFirstRoundDecided(bool greyLosers) {
    Slot(1, 0).SetInfo(nullptr, true);
    Slot(1, 0).SetLineColor(kPlayerLine);
    for (int place = 1; place < kFirstRoundPlaces; ++place) {
        ItemPlayer& slot = Slot(1, place);
        slot.SetInfo(BotAt(place), false);
        slot.SetLineColor(OpponentLine());
        // SetInfo makes a bot's place tappable, so this has to come after it.
        slot.SetInteractable(false);
        if (WonFirstRound(place)) continue;
        slot.SetDead();
        if (greyLosers) slot.SetLineColor(kBeatenLine);
    }
}

void PopupTournament::SetupSemiFinal() {
    const auto& winners = PvpLevelData::Instance().playerWinIn1stRound;
    ShowRoundToPlay();
    for (int place = 0; place < 2; ++place) Slot(3, place).SetUnknown();
    ShowFirstRoundDecided(false);
    // With winners {0, 3, 4, 7} the player meets the bot of place 3, while those of places 4 and 7
    // meet each other.
    tournamentPlayer = BotAt(winners.at(1));
    Slot(2, 0).SetInfo(nullptr, true);
    Slot(2, 0).SetBorderAnimation();
    for (int place = 1; place < kSecondRoundPlaces; ++place) {
        Slot(2, place).SetInfo(BotAt(winners.at(place)), false);
        Slot(2, place).SetBorderAnimation();
    }
}

// The other semi-final is drawn anew each time the final is set up.
void PopupTournament::SetupFinal() {
    const auto& winners = PvpLevelData::Instance().playerWinIn1stRound;
    ShowRoundToPlay();
    ShowFirstRoundDecided(true);
    for (int place = 1; place < kSecondRoundPlaces; ++place) {
        Slot(2, place).SetInfo(BotAt(winners.at(place)), false);
        Slot(2, place).SetInteractable(false);
    }
    // k is the second-round place, 2 or 3, that wins the other semi-final. With winners {0, 3, 4,
    // 7} and k = 3, the bot of place 7 goes on to Slot(3, 1), and second-round place 2, holding
    // the bot of place 4, is marked beaten.
    const int k = RandomInt(2, 4);
    for (int round = 1; round <= 3; ++round) Slot(round, 0).SetInfo(nullptr, true);
    Slot(3, 0).SetBorderAnimation();
    Slot(2, 0).SetLineColor(kPlayerLine);
    Slot(2, 1).SetDead();
    tournamentPlayer = BotAt(winners.at(k));
    Slot(3, 1).SetInfo(tournamentPlayer, false);
    Slot(3, 1).SetBorderAnimation();
    Slot(2, k).SetLineColor(OpponentLine());
    Slot(2, k == 2 ? 3 : 2).SetDead();
}

void PopupTournament::OnPlayClick() {
    if (!GlobalSetting::NetworkRequirement()) return ShowNoNetwork();
    // The exchange tests and sets the latch in one step, so a second tap during the wait cannot
    // start the round twice; without an opponent the latch is left alone.
    if (!tournamentPlayer || std::exchange(isStarting_, true)) return;
    GlobalSetting::Instance().SetStatus(PLAYER_STATUS::PLAYING_TOURNAMENT);
    GlobalSetting::Instance().SetMode(PLAY_MODE::PVP);
    PvpLevelData& pvp = PvpLevelData::Instance();
    // Only the final carries rewards; clearing the list keeps those of another form of PvP out of
    // the earlier rounds. Either way the list has to be ready before CreatePvpLevel below.
    if (pvp.currentRound == kFinalRound) {
        pvp.pvpGameRewardsList = pvp.tournamentWinRewardsList;
    } else {
        pvp.pvpGameRewardsList.clear();
    }
    pvp.pvpOpponentData = tournamentPlayer;
    pvp.CreatePvpLevel(*tournamentPlayer);
    PopupLoading::Instance().Show(Localize("notice_title"), Localize("waiting_opponent_ready"));
    setup_.Stop();
    setup_ = StartRoutine(StartRound());
}

Routine PopupTournament::StartRound() {
    co_await Seconds(RandomFloat(kShortestWait, kLongestWait));
    if (PopupLoading* loading = PopupLoading::Existing()) loading->Hide();
    // Raised before the save, so that the kept state names the round being fought: starting the
    // final takes it from 2 to 3, the value PlaysFinal tests for.
    ++PvpLevelData::Instance().currentRound;
    PvpLevelData::Instance().SaveTournament(true);
    SoundManager::Instance().SwitchSceneSFX();
    EffectUIManager& effects = EffectUIManager::Instance();
    effects.hUDManager->SetActive(false);
    DrawPvpBattlefieldAhead();
    // BasePopup::Hide is called by name, since this class's own Hide leads to Close, which would
    // ask the player to confirm quitting.
    effects.AnimOut(Guarded(*this, [this] { BasePopup::Hide([] { LoadPvpBattle(); }); }));
}

// Quitting a running tournament forfeits its entry, so it asks first.
void PopupTournament::Close() {
    FacebookLoginManager::Instance().facebookLoginSuccess.Unsubscribe(*this);
    PvpLevelData& pvp = PvpLevelData::Instance();
    if (!pvp.isInTournament) {
        pvp.ClearTournamentTracking();
        return BasePopup::Hide({});
    }
    PopupNotificationWarning::Instance().Show(Localize("warning_title"), Localize("warning_quit_game"), {},
                                              Guarded(*this, [this] {
                                                  PvpLevelData& quitting = PvpLevelData::Instance();
                                                  quitting.isInTournament = false;
                                                  quitting.ClearTournamentTracking();
                                                  BasePopup::Hide({});
                                              }));
}

void PopupTournament::ShowPopupFacebookProfile() {
    if (!GlobalSetting::NetworkRequirement()) return ShowNoNetwork();
    PopupFacebookProfile::Instance().Show();
}

void PopupTournament::OnFacebookLoginSuccess() {
    StartRoutine(AwaitPicture());
}

Routine PopupTournament::AwaitPicture() {
    // The picture may arrive after the login itself, so it is awaited before it is shown.
    co_await FacebookLoginManager::Instance().AwaitAvatar();
    ShowPicture();
}

void PopupTournament::ShowPicture() {
    const FacebookLoginManager& login = FacebookLoginManager::Instance();
    if (login.HasAvatar()) SetSprite("facebookAvatar", login.avatarSprite);
}

}  // namespace game
