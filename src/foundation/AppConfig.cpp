/*
 * Keeps the tunable values for ads, battles against other players and news, and carries them
 * between the configuration, the saved settings and memory. ReadSaveConfig falls back on a
 * constant that Configure reads, so Configure has to come first. The ad level and the strategy are
 * held in fields that their setters update along with the settings, while ACTIVE_PVP and, outside
 * debug, PVP_LEVEL_UNLOCK ask the settings at every call.
 */
#include "foundation/AppConfig.h"

#include <algorithm>

#include "engine/storage/Settings.h"
#include "foundation/player/PlayerData.h"
#include "foundation/saving/Saved.h"

namespace game {
namespace {

// These names are what the values are saved under, so renaming one loses what players have stored.
constexpr char kInitialAdLevelKey[] = "INITIAL_AD_LEVEL";
constexpr char kPvpStrategyKey[] = "PVP_STRATEGY";
constexpr char kPvpLevelUnlockKey[] = "PVP_LEVEL_UNLOCK";
constexpr char kActivePvpKey[] = "ACTIVE_PVP";
constexpr char kWhatsNewKey[] = "WHATS_NEW";
constexpr int kShortestAdInterval = 10;

// The story levels from which the ads and the battles against other players open, as the remote settings last gave.
SavedInt LevelKept(std::string_view key, int initial) {
    return {key, 0, PlayerData::kMostLevels, initial};
}

// Remote text is nobody's to vouch for: a bad token is left out and the rest still count.
RewardList ParseNewsRewards(std::string_view text) {
    RewardList rewards;
    for (const std::string& token : Split(text, ',')) {
        // A token that does not parse gives no reward, so that is tested before VALUE is read. An
        // amount of 0 passes, a negative one does not.
        const auto reward = GameReward::Parse(token);
        if (reward && reward->VALUE >= 0) {
            rewards.push_back(*reward);
        } else {
            Log::Warning("[REMOTE CONFIG] Bad news reward: [{0}]", token);
        }
    }
    return rewards;
}

}  // namespace

void AppConfig::Configure(const Config& fields) {
    fields.ReadOptional("minSwordsmenNumberInL1", minSwordsmenNumberInL1);
    fields.ReadOptional("levelShowBanner", levelShowBanner);
    fields.ReadOptional("interFrequencyTime", interFrequencyTime);
    // This and `defaultPvpLevelUnlock` are only what LevelKept starts from, not the levels in
    // force.
    fields.Read("initialAdLevelConstant", initialAdLevelConstant);
    fields.Read("interAdTimeToDisplay", interAdTimeToDisplay);
    fields.Read("defaultPvpLevelUnlock", defaultPvpLevelUnlock);
    fields.Read("pvpLevelUnlockRange", pvpLevelUnlockRange);
    fields.Read("isDebug", isDebug);
    fields.Read("isMarketing", isMarketing);
}

void AppConfig::ReadSaveConfig() {
    initialAdLevel = LevelKept(kInitialAdLevelKey, initialAdLevelConstant).Read();
    pvp_strategy = The<Settings>().GetString(kPvpStrategyKey);
}

int AppConfig::INTER_FREQUENCY_TIME() const {
    // A floor, not a default: 45 stays 45, but 3 becomes 10.
    return std::max(interFrequencyTime, kShortestAdInterval);
}

void AppConfig::SetINITIAL_AD_LEVEL(int level) {
    // The field takes what Write returns rather than `level`, so memory follows the saved value.
    initialAdLevel = LevelKept(kInitialAdLevelKey, initialAdLevelConstant).Write(level);
}

bool AppConfig::ACTIVE_PVP() const {
    return The<Settings>().GetBool(kActivePvpKey);
}

void AppConfig::SetACTIVE_PVP(bool active) {
    The<Settings>().SetBool(kActivePvpKey, active);
}

void AppConfig::SetPVP_STRATEGY(std::string strategy) {
    pvp_strategy = std::move(strategy);
    // Saved from the field, because `strategy` has been moved from.
    The<Settings>().SetString(kPvpStrategyKey, pvp_strategy);
}

int AppConfig::PVP_LEVEL_UNLOCK() const {
    // In debug the saved level is passed over, though the setter still writes it.
    return isDebug ? pvpLevelUnlockRange : LevelKept(kPvpLevelUnlockKey, defaultPvpLevelUnlock).Read();
}

void AppConfig::SetPVP_LEVEL_UNLOCK(int level) {
    LevelKept(kPvpLevelUnlockKey, defaultPvpLevelUnlock).Write(level);
}

void AppConfig::SetNews(const std::string& id, std::string_view content, std::string_view rewardText) {
    // The news id is itself a key in the settings, and its presence alone hides the news. The
    // other news fields then keep their former contents, so `hasNews` has to be checked before
    // they are used.
    hasNews = !The<Settings>().HasKey(id);
    if (!hasNews) return;

    The<Settings>().SetInt(kWhatsNewKey, 0);
    newsID = id;
    newsContent = std::string(content) + '\n';
    std::ranges::replace(newsContent, '~', '\n');
    listNewsRewards = ParseNewsRewards(rewardText);
}

}  // namespace game
