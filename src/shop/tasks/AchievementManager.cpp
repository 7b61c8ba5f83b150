#include "shop/tasks/AchievementManager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "foundation/Const.h"
#include "foundation/GlobalSetting.h"
#include "foundation/saving/Saved.h"

namespace game {
namespace {

using Progress = std::map<ACHIEVEMENTTYPE, AchievementData>;

constexpr SavedJson kProgress{Const::ACHIEVEMENT_DATA, Const::ACHIEVEMENT_DATA};
// Far beyond what play counts of anything (kills, videos, wins), and far short of where a task that goes on from target
// to target would overflow its next one.
constexpr int kMostCounted = 1'000'000;

// A task may be given by its name or by its number.
Progress ReadProgress(const Config& saved) {
    Progress progress;
    for (const auto& [name, record] : saved.Members()) {
        const auto number = ParseInt(name);
        const auto type = number ? EnumFromInt<ACHIEVEMENTTYPE>(*number) : ParseEnum<ACHIEVEMENTTYPE>(name);
        const auto status = EnumFromInt<ACHIEVEMENTSTATUS>(record.Get<int>("status"));
        if (!type || !status) record.Fail("there is no such task or status");
        progress[*type] = {std::max(0, record.Get<int>("progress")), *status};
    }
    return progress;
}

}  // namespace

void AchievementManager::Configure(const Config& fields) {
    fields.Read("achievementData", achievementData);
    if (!std::ranges::equal(achievementData, EnumValues<ACHIEVEMENTTYPE>(), {}, &Achievement::type)) {
        fields.Fail("expected one definition for each task, in order");
    }
}

void AchievementManager::OnCreate() {
    if (!hasRead_) Load();
    // However a battle is left, its kills count.
    GlobalSetting::Instance().EvtChangeScene.Subscribe(*this, [this](GAMESCREEN) {
        if (hasUnsavedCounts_) Save();
    });
}

void AchievementManager::OnDestroy() {
    if (hasUnsavedCounts_) SaveOnDevice();
}

void AchievementManager::Load() {
    AchievementManager& self = Instance();
    self.dataDict.clear();
    self.hasUnsavedCounts_ = false;
    self.hasRead_ = true;
    if (!kProgress.Read([&](const Config& saved) { self.dataDict = ReadProgress(saved); })) Save();
    self.KeepCountsWithinTheirTargets();
    self.WithholdUnreachedClaims();
    for (Achievement& definition : self.achievementData) {
        if (definition.continuous) definition.UpdateEndValue(self.GetAchievementData(definition.type).progress);
    }
}

// A task counts to its target and then waits for its claim; one that goes on from target to target counts on.
void AchievementManager::KeepCountsWithinTheirTargets() {
    for (auto& [type, record] : dataDict) {
        const Achievement& task = Definition(type);
        record.progress =
            SavedInt{kProgress.key, 0, task.continuous ? kMostCounted : task.startValue}.Within(record.progress);
    }
}

// A task that the store calls ready to claim pays only once its count has reached the task's first target.
void AchievementManager::WithholdUnreachedClaims() {
    for (auto& [type, record] : dataDict) {
        if (record.status != ACHIEVEMENTSTATUS::CANRECEIVE || record.progress >= Definition(type).startValue) continue;
        Log::Warning("[SAVE] The task {} is kept as ready at {} of {}, and counts on instead", EnumName(type),
                     record.progress, Definition(type).startValue);
        record.status = ACHIEVEMENTSTATUS::PROCESS;
    }
}

void AchievementManager::Save(bool isUpdate) {
    Instance().SaveOnDevice();
    kProgress.Upload(isUpdate);
}

void AchievementManager::SaveOnDevice() {
    Json saved = Json::object();
    for (const auto& [type, record] : dataDict) {
        saved[std::string(EnumName(type))] = {{"progress", record.progress}, {"status", record.status}};
    }
    kProgress.Save(saved);
    hasUnsavedCounts_ = false;
}

void AchievementManager::UpdateAchivement(ACHIEVEMENTTYPE type, bool save) {
    dataDict[type].Count(Definition(type));
    hasUnsavedCounts_ = true;
    EvtChanged.Raise();
    if (save) Save();
}

bool AchievementManager::Claim(ACHIEVEMENTTYPE type) {
    if (GetAchievementData(type).status != ACHIEVEMENTSTATUS::CANRECEIVE) return false;
    dataDict[type].Claim(achievementData.at(ToInt(type)));
    Save();
    EvtChanged.Raise();
    return true;
}

// The day's check may come before the manager has been created and read the store, so then it reads it first. Once
// read, the store is never read again here: a battle's kills wait in memory, newer than the saved form.
void AchievementManager::ResetDailyAchievement() {
    if (!hasRead_) Load();
    for (auto& [type, record] : dataDict) {
        if (IsDaily(type)) record.Reset();
    }
    Save();
    EvtChanged.Raise();
}

AchievementData AchievementManager::GetAchievementData(ACHIEVEMENTTYPE type) const {
    return HasRecord(type) ? dataDict.at(type) : AchievementData{};
}

bool AchievementManager::AnyClaimable() const {
    return std::ranges::any_of(dataDict,
                               [](const auto& entry) { return entry.second.status == ACHIEVEMENTSTATUS::CANRECEIVE; });
}

}  // namespace game
