/*
 * Turns what happens in the game into named analytics events with parameters. Callers report a
 * moment such as a won level, a watched ad or a purchase; the method builds the event's name and
 * fields with the helpers at the top and raises EvtSendEvent, whose subscribers take it from
 * there. Ads also advance counters in the saved settings, and some of those totals go on to the
 * backend. Event names and text formats are what reports are grouped by, so changing one splits
 * its figures from the earlier ones.
 */
#include "foundation/analytics/GlobalEventManager.h"

#include "engine/storage/Settings.h"
#include "foundation/Const.h"
#include "foundation/player/PlayerData.h"
#include "foundation/saving/Saved.h"
#include "online/account/FacebookLoginManager.h"
#include "online/backend/PlayFapManager.h"

namespace game {
namespace {

using Parameters = GlobalEventManager::Parameters;
using services::Parameter;

constexpr char kAdsCountKey[] = "ADS_COUNT";
constexpr char kVideosKey[] = "Video_Rewarded";
constexpr char kAdClicksKey[] = "ADS_Click";
constexpr int kAdMilestoneStep = 5;
// With a step of 5 this gives ten milestones: 5, 10 and so on up to 50.
constexpr int kLastAdMilestone = 50;

// Every endless level below this is reported by its number; from there on, one in each step.
constexpr int kEndlessSampledFrom = 30;
constexpr int kEndlessSampleStep = 10;

// Values travel as text.
Parameter Field(std::string name, std::string_view value) {
    return {std::move(name), std::string(value)};
}

Parameter Field(std::string name, int value) {
    return Field(std::move(name), std::to_string(value));
}

// Restricted to enums, so an enum value is reported by its name while a plain int goes to the
// overload above.
Parameter Field(std::string name, Enum auto value) {
    return Field(std::move(name), EnumName(value));
}

std::string LevelText(int level) {
    // Padding to five digits makes text sort in numeric order: 7 becomes "00007" and so comes
    // before "00012".
    return fmt::format("{:05}", level);
}

Parameters Currency(CurrencyType type, std::string_view source, int amount) {
    return {Field("type", type), Field("source", source), Field("amount", amount)};
}

// `source` and `name` may be enums or text, as Field has an overload for each. The amount has the
// parameter's own value type, so callers can pass text or a 64-bit integer, or leave it at its
// default.
Parameters Resource(ResourceType type, auto source, auto name, decltype(Parameter::value) amount = {}) {
    return {Field("type", type), Field("source", source), Field("name", name), {"amount", std::move(amount)}};
}

Parameters Describe(const BattleSummary& battle) {
    // Levels in the summary count from 0 and are reported from 1.
    Parameters parameters{Field("level", LevelText(battle.level + 1)), Field("playing_time", battle.playTime)};
    for (std::size_t i = 0; i < kTrainableTypes.size(); ++i) {
        // Troops are matched to types by position alone, so battle.troops must follow the order of
        // kTrainableTypes and have an entry for each.
        const auto& [built, dead, level] = battle.troops[i];
        const UnitName unit = GlobalEventManager::UnitTypeToUnitName(kTrainableTypes[i]);
        // The unit's name is the key and three figures share the value: level 2 with 7 built and 4
        // lost is sent as "003_7_4".
        parameters.push_back(Field(ToLower(EnumName(unit)), fmt::format("{:03}_{}_{}", level + 1, built, dead)));
    }
    parameters.insert(parameters.end(),
                      {Field("statue_level", fmt::format("{:03}", battle.statueLevel + 1)),
                       Field("order_retreat", battle.orderRetreat), Field("order_defense", battle.orderDefense),
                       Field("order_attack", battle.orderAttack), Field("population", battle.populationMax),
                       Field("booster_usage", battle.powerupUse)});
    return parameters;
}

// The word that a mode's events begin with.
std::string_view WordFor(PLAYER_STATUS status) {
    switch (status) {
        using enum PLAYER_STATUS;
        case PLAYING_PVP: return "pvp";
        case PLAYING_CONQUER: return "conquer";
        case PLAYING_TOURNAMENT: return "tour";
        case PLAYING_DAILY_COMBAT: return "combat";
        case PLAYING_DAILY_SURVIVAL: return "survival";
        // Endless battles are reported under "camp", so their events are to be looked for by that
        // word.
        case PLAYING_ENDLESS: return "camp";
        // Covers the story and NONE; SendForMode takes the empty word to mean that there is
        // nothing to send.
        default: return "";
    }
}

}  // namespace

UnitName GlobalEventManager::UnitTypeToUnitName(UnitType type) {
    switch (type) {
        case UnitType::GOAL: return UnitName::Statue;
        case UnitType::MINER: return UnitName::Miner;
        case UnitType::SWORD: return UnitName::Swordman;
        case UnitType::SPEAR: return UnitName::Spearman;
        case UnitType::MAGE: return UnitName::Mage;
        case UnitType::GIANT: return UnitName::Giant;
        // Any type without a case of its own is reported as an archer, so a new unit type needs a
        // case here to be told apart.
        default: return UnitName::Archer;
    }
}

void GlobalEventManager::Send(std::string_view name, const Parameters& parameters) const {
    // Nothing is queued here: an event reaches just those who are subscribed at this moment.
    EvtSendEvent.Raise(std::string(name), parameters);
}

void GlobalEventManager::SendForLevel(EVENT_NAME name, int level, STORYMODE mode) const {
    // The difficulty becomes part of the name, as in "level_play_hard". The level is written as it
    // was passed, without the added 1 that Describe applies.
    Send(fmt::format("{0}_{1}", EnumName(name), ToLower(EnumName(mode))), {Field("level", LevelText(level))});
}

void GlobalEventManager::OnPlayLevel(int level, STORYMODE mode) const {
    SendForLevel(EVENT_NAME::level_play, level, mode);
    // The second event carries no level or difficulty, and so counts plays as a whole; winning and
    // losing follow the same pattern.
    Send(EVENT_NAME::game_play);
}

void GlobalEventManager::OnLevelWin(const BattleSummary& summary) const {
    Send(EVENT_NAME::level_win, Describe(summary));
    Send(EVENT_NAME::game_win);
}

void GlobalEventManager::OnLevelLose(const BattleSummary& summary) const {
    Send(EVENT_NAME::level_lose, Describe(summary));
    Send(EVENT_NAME::game_lose);
}

void GlobalEventManager::SendForMode(PLAYER_STATUS status, std::string_view moment) const {
    // Leaves before the overall "game_" event as well, so story battles aren't counted here on top
    // of the events that the level methods send.
    if (WordFor(status).empty()) return;
    const std::string name = fmt::format("{}_{}", WordFor(status), moment);
    if (status == PLAYER_STATUS::PLAYING_ENDLESS) {
        const int level = PlayerData::Instance().HighestEndlessLevel();
        // Levels 29, 30 and 40 are sent with their number, such as "camp_" plus the moment plus
        // "_00029"; 31 to 39 send only the events below. This limits how many different names
        // arise.
        if (level < kEndlessSampledFrom || level % kEndlessSampleStep == 0) Send(name + "_" + LevelText(level));
    }
    Send(name);
    Send(fmt::format("game_{}", moment));
}

// Counts an ad of either kind, and gives the count that the social network is told.
int GlobalEventManager::CountAd() const {
    const int adsCount = AddToSaved(kAdsCountKey);
    // The fifth ad sends "ad_users_5" and the fiftieth "ad_users_50"; the 55th is past the last
    // milestone and sends nothing.
    if (adsCount <= kLastAdMilestone && adsCount % kAdMilestoneStep == 0) Send(fmt::format("ad_users_{0}", adsCount));
    // This counter moves on whether or not the player is logged in; the login is checked only when
    // the count is sent.
    return AddToSaved(Const::FB_INTER_AD_COUNT);
}

void GlobalEventManager::SendSocialAdCount(int count) const {
    if (FacebookLoginManager::Instance().isLoggedIn()) Send("Fb_ad_count", {Field("count", count)});
}

void GlobalEventManager::OnShowInterAds() const {
    const int shown = AddToSaved(Const::INTER_AD_COUNT);
    // CountAd changes saved totals, so it must run exactly once per ad; its result is kept for the
    // later event.
    const int socialCount = CountAd();
    Send(EVENT_NAME::ads_interstitial_show);
    Send(EVENT_NAME::ads_interstitial_times, {Field("amount", shown)});
    SendSocialAdCount(socialCount);
    // The backend is given the whole total and not an increase, so a lost update is made good by
    // the next one.
    PlayFapManager::Instance().UpdateUserData({{Const::INTER_AD_COUNT, std::to_string(shown)}});
}

void GlobalEventManager::OnShowVideoAds(AdsLocation location) const {
    // Showing a video changes no counter; only watching it to the end does, in OnCompleteVideoAds.
    Send(EVENT_NAME::ads_rewarded_show, {Field("location", location)});
}

void GlobalEventManager::OnCompleteVideoAds(AdsLocation location) const {
    const int watched = AddToSaved(Const::REWARD_VIDEO_COUNT);
    const int socialCount = CountAd();
    PlayFapManager::Instance().UpdateUserData({{Const::REWARD_VIDEO_COUNT, std::to_string(watched)}});
    Send(EVENT_NAME::ads_rewarded_complete, {Field("location", location)});
    // The total is part of the name, so each count gets an event of its own.
    Send(fmt::format("count_rewarded_completed_{0}", watched));
    SendSocialAdCount(socialCount);
    // This amount comes from a separate saved counter, not from `watched`, and the two keys
    // advance independently.
    Send(EVENT_NAME::ads_rewarded_times, {Field("amount", AddToSaved(kVideosKey))});
}

void GlobalEventManager::OnClickADS() const {
    Send(EVENT_NAME::ads_click, {Field("amount", AddToSaved(kAdClicksKey))});
}

void GlobalEventManager::OnEarnCoin(SourceCoinEarn source, int amount) const {
    Send(EVENT_NAME::currency_earn, Currency(CurrencyType::Gold, EnumName(source), amount));
}

void GlobalEventManager::OnEarnGem(SourceGemEarn source, int amount) const {
    Send(EVENT_NAME::currency_earn, Currency(CurrencyType::Gem, EnumName(source), amount));
}

void GlobalEventManager::OnSpendCoin(std::string_view source, int amount) const {
    // Spending is described by free text, whereas earning takes its source from an enum.
    Send(EVENT_NAME::currency_spend, Currency(CurrencyType::Gold, source, amount));
}

void GlobalEventManager::OnSpendGem(std::string_view source, int amount) const {
    Send(EVENT_NAME::currency_spend, Currency(CurrencyType::Gem, source, amount));
}

void GlobalEventManager::OnEarnPowerUp(SourceResourceEarn source, int amount, std::string_view name) const {
    Send(EVENT_NAME::resource_earn, Resource(ResourceType::Booster, source, name, std::to_string(amount)));
}

void GlobalEventManager::OnPowerupUse(PowerupName power, int level) const {
    // The battle level counts from 0, so level 4 gives the source "Level_00005". The amount is an
    // integer here, unlike the text amounts of the other resource events.
    Send(EVENT_NAME::resource_spend,
         Resource(ResourceType::Booster, "Level_" + LevelText(level + 1), power, std::int64_t{1}));
}

void GlobalEventManager::OnUnitUpgrade(UnitName unit, int level) const {
    // An upgrade is reported as a resource earned, with the level in the amount field: a `level`
    // of 1 is sent as "02".
    Send(EVENT_NAME::resource_earn,
         Resource(ResourceType::UnitLevel, SourceResourceEarn::InUpgrade, unit, fmt::format("{:02}", level + 1)));
}

void GlobalEventManager::SendTalent(EVENT_NAME name, UnitType unit, int level) const {
    // The talent level is used as passed, without adding 1: a mage's level 3 becomes
    // "Mage_Talent03".
    const std::string talent = fmt::format("{}_Talent{:02}", EnumName(UnitTypeToUnitName(unit)), level);
    Send(name, Resource(ResourceType::TalentItem, SourceResourceEarn::InUpgrade, talent));
}

void GlobalEventManager::SendSkin(EVENT_NAME name, UnitName unit, SkinName skin) const {
    const std::string outfit = fmt::format("{}_{}", EnumName(unit), EnumName(skin));
    Send(name, Resource(ResourceType::Skin, SourceResourceEarn::InSkin, outfit));
}

void GlobalEventManager::SendSkinSet(EVENT_NAME name, SkinName skin) const {
    // A set belongs to no single unit, so the skin's name stands alone where SendSkin joins unit
    // and skin.
    Send(name, Resource(ResourceType::SkinSet, SourceResourceEarn::InSkin, skin));
}

void GlobalEventManager::OnButtonClick(std::string_view evt) const {
    // The button's name is the parameter's name, and its value is left at the default.
    Send("btn_press", {Parameter{std::string(evt)}});
}

void GlobalEventManager::OnClickTracking(std::string_view location) const {
    Send("btn_click", {Field("location", location)});
}

void GlobalEventManager::OnUseBooster(std::string_view name, int level) const {
    Send("press_boosters", {Field("level", LevelText(level + 1)), Field("name", name)});
}

void GlobalEventManager::OnTutorialBegin(TutorialName name) const {
    Send(EVENT_NAME::tutorial_begin, {Field("name", name)});
}

void GlobalEventManager::OnTutorialComplete(TutorialName name) const {
    Send(EVENT_NAME::tutorial_complete, {Field("name", name)});
}

void GlobalEventManager::OnWeeklyGiftClaim(int day) const {
    const std::string reportedKey = fmt::format("WEEKLY_GIFTS_DAY_{0}", day);
    // The saved mark limits this to one event per day number for as long as the settings last; a
    // later claim of the same day sends nothing.
    if (The<Settings>().HasKey(reportedKey)) return;
    The<Settings>().SetString(reportedKey, "TRUE");
    Send(fmt::format("weekly_gifts_{0}", day));
}

void GlobalEventManager::PopupChallengesTracking(std::string_view param) const {
    Send(fmt::format("popup_challenge_{}", param));
}

void GlobalEventManager::OnBuySkinComplete(UnitType type, std::string_view name) const {
    // The whole name is lowered after it is put together, including the caller's part. The unit
    // appears by its UnitType name, so SWORD gives "sword" and not the "swordman" of the battle
    // events.
    Send(ToLower(fmt::format("buy_skin_completed_{}_{}", EnumName(type), name)));
}

}  // namespace game
