#pragma once

#include <map>
#include <vector>

#include "foundation/Singleton.h"
#include "shop/tasks/Achievement.h"

namespace game {

// The definitions of the daily tasks and the achievements, and the player's progress with each.
class AchievementManager : public Singleton<AchievementManager> {
public:
    Event<> EvtChanged;  // something was counted, claimed or reset

    // Counts one. Without `save` the count waits in memory for the next Save or change of screen.
    void UpdateAchivement(ACHIEVEMENTTYPE type, bool save);

    // Marks a claimable task as claimed and saves; paying is up to the caller. False when it was not claimable.
    bool Claim(ACHIEVEMENTTYPE type);

    const std::vector<Achievement>& Definitions() const { return achievementData; }
    const Achievement& Definition(ACHIEVEMENTTYPE type) const { return achievementData.at(ToInt(type)); }
    AchievementData GetAchievementData(ACHIEVEMENTTYPE type) const;
    bool HasRecord(ACHIEVEMENTTYPE type) const { return dataDict.contains(type); }
    bool AnyClaimable() const;

    void ResetDailyAchievement();

    // Saves the progress and sends it to the backend.
    static void Save(bool isUpdate = true);

    // Reads the saved form in place of what memory holds: on creation, and when a cloud copy has been written over it.
    static void Load();

    void Configure(const Config& fields) override;
    void OnCreate() override;
    void OnDestroy() override;

private:
    void SaveOnDevice();
    void KeepCountsWithinTheirTargets();
    void WithholdUnreachedClaims();

    std::vector<Achievement> achievementData;
    std::map<ACHIEVEMENTTYPE, AchievementData> dataDict;
    bool hasUnsavedCounts_ = false;
    bool hasRead_ = false;  // the saved form has been read, so memory holds the newest counts
};

}  // namespace game
