#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "battle_ui/rewards/GameReward.h"
#include "foundation/Singleton.h"

namespace game {

// The values that can change without an update. Each has a default here or in the manager's template, and the remote
// fetch overwrites them. Those with a setter are saved, so that the last fetched value holds from the next start on.
class AppConfig : public Singleton<AppConfig> {
public:
    int minSwordsmenNumberInL1 = 20;
    int levelShowBanner = 2;
    int initialAdLevelConstant = 0;
    int interAdTimeToDisplay = 0;  // interstitials shown before the remove-ads offer takes the place of one
    int interFrequencyTime = 45;
    int MAX_PVP_TIMES = 10;
    int changllengeRate = 20;  // the chance of a challenger, in percent
    bool ACTIVE_INTER_AD = true;
    bool ACTIVE_BANNER = true;
    bool isDebug = false;
    bool isMarketing = false;

    bool hasNews = false;
    std::string newsID;
    std::string newsContent;
    RewardList listNewsRewards;

    // The seconds between two interstitials. The remote value has no say in it.
    int INTER_FREQUENCY_TIME() const;
    int CHALLENGE_RATE() const { return changllengeRate; }
    bool HAS_NEWS() const { return hasNews; }

    int INITIAL_AD_LEVEL() const { return initialAdLevel; }
    void SetINITIAL_AD_LEVEL(int level);
    bool ACTIVE_PVP() const;
    void SetACTIVE_PVP(bool active);
    const std::string& PVP_STRATEGY() const { return pvp_strategy; }
    void SetPVP_STRATEGY(std::string strategy);
    int PVP_LEVEL_UNLOCK() const;
    void SetPVP_LEVEL_UNLOCK(int level);

    // Takes in fetched news, unless the player has closed news of that id before. '~' in `content` breaks the line.
    void SetNews(const std::string& id, std::string_view content, std::string_view rewardText);

    void ReadSaveConfig();

    void Configure(const Config& fields) override;
    void OnCreate() override { ReadSaveConfig(); }

private:
    int defaultPvpLevelUnlock = 0;
    int pvpLevelUnlockRange = 0;
    int initialAdLevel = 0;
    std::string pvp_strategy;
};

}  // namespace game
