/*
 * Turns moments of play into analytics reports, with a method for a caller to name the moment. The
 * reporting methods defined here funnel into a few private helpers, which take an event name or a
 * mode along with the details. A report travels as an event name with a list of parameters. A
 * smaller group of events carries signals between screens instead, and the methods that raise
 * those send no report. Apart from its events the object holds no state, which is why the
 * reporting methods can be const.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "battle_ui/powerups/PowerupName.h"
#include "foundation/PlayContext.h"
#include "foundation/Singleton.h"
#include "foundation/analytics/Vocabulary.h"
#include "services/Analytics.h"
#include "units/UnitType.h"

namespace game {

// How a story battle went. Levels of units and of the statue are the stored ones, from 0.
struct BattleSummary {
    // One entry for each trainable type. Index by the type's position in kTrainableTypes, not by
    // the number of its UnitType. The array takes its size from that list, so a type added there
    // gets an entry that starts at zeros.
    struct Troops {
        int built = 0;
        int dead = 0;
        int level = 0;
    };

    // Starts at zero like the other numbers, so a field that the battle does not fill reads as 0.
    int level = 0;
    int playTime = 0;
    std::array<Troops, kTrainableTypes.size()> troops{};  // in the order of kTrainableTypes
    int statueLevel = 0;
    int orderRetreat = 0;
    int orderDefense = 0;
    int orderAttack = 0;
    int populationMax = 0;
    std::string powerupUse;
};

// The one channel through which the game reports analytics. It words the events, counts the ads, and knows nothing of
// who listens. It lasts as long as the app, so a listener hears every scene.
class GlobalEventManager : public Singleton<GlobalEventManager> {
public:
    using Parameters = std::vector<services::Parameter>;

    // Carries the event's name and its parameters. Both arrive by reference, so a listener that
    // needs them after the call returns must copy them.
    Event<const std::string&, const Parameters&> EvtSendEvent;
    Event<> EvtUpdateUserProperties;
    // Raised by the static UpdatePowerScore(). The suffix keeps the two apart, because a field and
    // a method of one class cannot share a name.
    Event<> UpdatePowerScoreEvent;
    Event<> ActiveOverlay;
    Event<> DeactiveOverlay;
    Event<> TouchOnOverlay;
    Event<> RewardAdsShowFail;
    Event<> InterstitialAdsShowFail;

    // Asks Existing() and not Instance(), so the answer comes from a pointer that may be null.
    static bool Exist() { return Existing() != nullptr; }
    // Callers that hold a UnitType come through here for the methods that want a UnitName, such as
    // OnUnitUpgrade() and OnGetSkin(). The two enums are separate types, and a plain cast would
    // depend on their orders agreeing.
    static UnitName UnitTypeToUnitName(UnitType type);

    // An event by its literal name.
    void Send(std::string_view name, const Parameters& parameters = {}) const;

    // Signals between screens.
    static void UpdatePowerScore() { Instance().UpdatePowerScoreEvent.Raise(); }
    // Needs an object, unlike UpdatePowerScore(), which is static and finds the instance itself.
    void OnTouchOverlay() const { TouchOnOverlay.Raise(); }
    void OnRewardAdsShowFail() const { RewardAdsShowFail.Raise(); }
    void OnInterstitialAdsShowFail() const { InterstitialAdsShowFail.Raise(); }

    // Story battles.
    void OnPlayLevel(int level, STORYMODE mode) const;
    // The four ways a story level can end or restart differ only in the event name. OnWinLevel(12,
    // mode) becomes SendForLevel(level_win, 12, mode).
    void OnWinLevel(int level, STORYMODE mode) const { SendForLevel(EVENT_NAME::level_win, level, mode); }
    void OnLoseLevel(int level, STORYMODE mode) const { SendForLevel(EVENT_NAME::level_lose, level, mode); }
    void OnQuitLevel(int level, STORYMODE mode) const { SendForLevel(EVENT_NAME::level_quit, level, mode); }
    void OnRetryLevel(int level, STORYMODE mode) const { SendForLevel(EVENT_NAME::level_retry, level, mode); }
    // Not the same as OnWinLevel(), despite the name: that one takes a level and a mode, and this
    // one the whole account of the battle.
    void OnLevelWin(const BattleSummary& summary) const;
    void OnLevelLose(const BattleSummary& summary) const;

    // The other modes: OnPlayBattle(PLAYING_PVP) is OnPlayPvP(), and so on. These three pass over the story.
    void OnPlayBattle(PLAYER_STATUS status) const { SendForMode(status, "play"); }
    // The status picks the mode and the text names the moment: OnWinTour() becomes
    // SendForMode(PLAYING_TOURNAMENT, "win"). The text is not checked by the compiler, so a new
    // moment must be spelled as SendForMode() expects it.
    void OnWinBattle(PLAYER_STATUS status) const { SendForMode(status, "win"); }
    void OnLoseBattle(PLAYER_STATUS status) const { SendForMode(status, "lose"); }
    void OnPlayPvP() const { OnPlayBattle(PLAYER_STATUS::PLAYING_PVP); }
    void OnWinPvP() const { OnWinBattle(PLAYER_STATUS::PLAYING_PVP); }
    void OnLosePvP() const { OnLoseBattle(PLAYER_STATUS::PLAYING_PVP); }
    void OnPlayConquer() const { OnPlayBattle(PLAYER_STATUS::PLAYING_CONQUER); }
    void OnWinConquer() const { OnWinBattle(PLAYER_STATUS::PLAYING_CONQUER); }
    void OnLoseConquer() const { OnLoseBattle(PLAYER_STATUS::PLAYING_CONQUER); }
    void OnPlayTour() const { OnPlayBattle(PLAYER_STATUS::PLAYING_TOURNAMENT); }
    void OnWinTour() const { OnWinBattle(PLAYER_STATUS::PLAYING_TOURNAMENT); }
    void OnLoseTour() const { OnLoseBattle(PLAYER_STATUS::PLAYING_TOURNAMENT); }
    void OnPlayCombat() const { OnPlayBattle(PLAYER_STATUS::PLAYING_DAILY_COMBAT); }
    void OnWinCombat() const { OnWinBattle(PLAYER_STATUS::PLAYING_DAILY_COMBAT); }
    void OnLoseCombat() const { OnLoseBattle(PLAYER_STATUS::PLAYING_DAILY_COMBAT); }
    void OnPlaySurvival() const { OnPlayBattle(PLAYER_STATUS::PLAYING_DAILY_SURVIVAL); }
    void OnWinSurvival() const { OnWinBattle(PLAYER_STATUS::PLAYING_DAILY_SURVIVAL); }
    void OnLoseSurvival() const { OnLoseBattle(PLAYER_STATUS::PLAYING_DAILY_SURVIVAL); }
    void OnPlayEndless() const { OnPlayBattle(PLAYER_STATUS::PLAYING_ENDLESS); }
    void OnWinEndless() const { OnWinBattle(PLAYER_STATUS::PLAYING_ENDLESS); }
    void OnLoseEndless() const { OnLoseBattle(PLAYER_STATUS::PLAYING_ENDLESS); }

    // Ads. These also keep the saved counts.
    void OnLoadInterAds() const { Send(EVENT_NAME::ads_interstitial_load); }
    void OnShowInterAds() const;
    void OnShowVideoAds(AdsLocation location) const;
    void OnCompleteVideoAds(AdsLocation location) const;
    void OnClickADS() const;

    // Currencies and resources.
    void OnEarnCoin(SourceCoinEarn source, int amount) const;
    void OnEarnGem(SourceGemEarn source, int amount) const;
    // Spending takes its source as free text, while earning takes an enumerator. A misspelt source
    // therefore compiles.
    void OnSpendCoin(std::string_view source, int amount) const;
    void OnSpendGem(std::string_view source, int amount) const;
    void OnEarnPowerUp(SourceResourceEarn source, int amount, std::string_view name) const;
    void OnPowerupUse(PowerupName power, int level) const;
    void OnUnitUpgrade(UnitName unit, int level) const;
    // Talents are reported as a resource: getting one is resource_earn and equipping one is
    // resource_spend, not talent_equip.
    void OnGetTalent(UnitType unit, int level) const { SendTalent(EVENT_NAME::resource_earn, unit, level); }
    void OnEquipTalent(UnitType unit, int level) const { SendTalent(EVENT_NAME::resource_spend, unit, level); }
    void OnGetSkin(UnitName unit, SkinName skin) const { SendSkin(EVENT_NAME::resource_earn, unit, skin); }
    // Follows the talents: putting a skin on is the resource_spend that answers the resource_earn
    // of getting it.
    void UseSkin(UnitName unit, SkinName skin) const { SendSkin(EVENT_NAME::resource_spend, unit, skin); }
    // A set is reported without a unit, which is why it has a helper of its own.
    void OnGetSkinSet(SkinName skin) const { SendSkinSet(EVENT_NAME::resource_earn, skin); }
    void UseSkinSet(SkinName skin) const { SendSkinSet(EVENT_NAME::resource_spend, skin); }

    // Screens and progress.
    void OnButtonClick(std::string_view evt) const;
    void OnClickTracking(std::string_view location) const;
    void OnUseBooster(std::string_view name, int level) const;
    void OnTutorialBegin(TutorialName name) const;
    void OnTutorialComplete(TutorialName name) const;
    // The step itself becomes the event's name and not a parameter: TutMiner_Step_1 is sent as an
    // event called "TutMiner_Step_1".
    void OnFireEvent(TutorialName nameTut) const { Send(EnumName(nameTut)); }
    void OnWeeklyGiftClaim(int day) const;
    void PopupChallengesTracking(std::string_view param) const;
    void OnBuySkinComplete(UnitType type, std::string_view name) const;
    void OnFacebookLogin() const { Send("FB_login_complete"); }

private:
    // Turns the enumerator into its name and passes it to the public Send(). A scoped enum does
    // not convert to text, so the two overloads cannot be confused.
    void Send(EVENT_NAME name, const Parameters& parameters = {}) const { Send(EnumName(name), parameters); }
    void SendForLevel(EVENT_NAME name, int level, STORYMODE mode) const;
    void SendForMode(PLAYER_STATUS status, std::string_view moment) const;
    void SendTalent(EVENT_NAME name, UnitType unit, int level) const;
    void SendSkin(EVENT_NAME name, UnitName unit, SkinName skin) const;
    void SendSkinSet(EVENT_NAME name, SkinName skin) const;
    // Const although it counts, because the count is kept outside this object.
    int CountAd() const;
    void SendSocialAdCount(int count) const;
};

}  // namespace game
