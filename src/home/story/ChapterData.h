#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "battle/levels/Level.h"
#include "foundation/Singleton.h"

namespace game {

// One story level that has been won.
struct LevelData {
    static constexpr int kMaxStars = 3;

    int levelId = 0;
    int star = 0;  // the number of difficulties won

    LevelData() = default;
    LevelData(int id, int stars) : levelId(id), star(std::min(stars, kMaxStars)) {}

    // As saved: the record's reading brings the stars within their bounds, with a log line.
    static LevelData FromConfig(const Config& saved) {
        LevelData level;
        level.levelId = saved.Get<int>("levelId");
        level.star = saved.Get<int>("star");
        return level;
    }
};

// The player's way through the story, and the level that is picked for the next story battle.
// Chapters and levels count from 1, and level numbers run on across chapters.
class ChapterData : public Singleton<ChapterData> {
public:
    static constexpr int kLevelsPerChapter = 10;

    std::optional<Level> SelectedLevel;
    int SelectedChapter = 1;
    int currentChapterIndex = 0;  // the page that the chapter screen opens on

    static constexpr int ChapterOf(int levelId) { return (levelId - 1) / kLevelsPerChapter + 1; }

    // Records a win of `levelId` in the selected chapter. A win adds one star at most.
    void Set(int levelId, STORYMODE mode);

    // Null when the level has not been won.
    const LevelData* Get(int chapterId, int levelId) const;

    // Whether the level has been won at that difficulty.
    bool IsLevelUnlockedIn(int chapterId, int levelId, STORYMODE mode) const;

    // Whether this is the next level to play.
    bool IsHighestLevel(int chapterId, int level) const;
    int HighestChapter() const;
    static int HighestLevel();

    // A new star is waiting for the chest to collect it.
    static bool readyToEarnStar();
    static void SetReadyToEarnStar(bool ready);

    // Empty for a chapter that has no banner.
    std::string GetBossBannerBy(int chapter) const;
    std::string GetMiniBossBannerBy(int chapter) const;

    // Reads the saved record, or rebuilds it when it is missing, unreadable or behind the highest cleared level.
    void Load();

    // Rebuilds the record with one star for each cleared level.
    void InitializeData();

    // Saves the record, sends it to the backend and ends the selection.
    void Save(bool isUpdate);

    void Configure(const Config& fields) override;
    void OnCreate() override { Load(); }

private:
    using Record = std::map<int, std::vector<LevelData>>;

    bool IsBehindProgress() const;

    Record chapterDataDict;
    std::vector<std::string> bossBanners;
    std::vector<std::string> miniBossBanners;
};

}  // namespace game
