/*
 * Keeps the won story levels by chapter, each with its stars. Load fills the dictionary from the
 * saved record and falls back to InitializeData, which derives it from the player's highest level.
 * Set adds a win and hands over to Save, which writes and uploads everything and clears the
 * selection. A chapter counts as open once it has an entry, even an empty one, so the entry that
 * follows a full chapter must be created along with its last win.
 */
#include "home/story/ChapterData.h"

#include <nlohmann/json.hpp>

#include "engine/storage/Settings.h"
#include "foundation/Const.h"
#include "foundation/player/PlayerData.h"
#include "foundation/saving/Saved.h"

namespace game {
namespace {

constexpr SavedJson kRecord{Const::CHAPTER_DATA, Const::CHAPTER_DATA};
constexpr char kHasStarKey[] = "HAS_STAR";
constexpr int kStoryChapters = 2;
constexpr SavedInt kStars{Const::CHAPTER_DATA, 1, LevelData::kMaxStars};

// Chapters count from 1 and the list from 0, so chapter 1 takes entry 0; chapter 0 or one past the
// list's end gives an empty string.
std::string BannerOf(const std::vector<std::string>& banners, int chapter) {
    return chapter >= 1 && chapter <= std::ssize(banners) ? banners[chapter - 1] : "";
}

}  // namespace

void ChapterData::Configure(const Config& fields) {
    fields.Read("bossBannerList", bossBanners);
    fields.Read("miniBossBannerList", miniBossBanners);
}

void ChapterData::Load() {
    chapterDataDict.clear();
    const bool readable = kRecord.Read([this](const Config& saved) {
        for (const auto& [name, levels] : saved.Members()) {
            // The chapters of the story, and the empty one after the last that its last win opens.
            const auto chapter = ParseInt(name);
            // With two story chapters the names 1 to 3 are accepted, and 0, 4 or a word is
            // refused.
            if (!chapter || *chapter < 1 || *chapter > kStoryChapters + 1) levels.Fail("expected a chapter number");
            std::vector<LevelData> won = levels.As<std::vector<LevelData>>();
            for (LevelData& level : won) {
                if (level.levelId < 1 || level.levelId > kStoryChapters * kLevelsPerChapter) {
                    levels.Fail("a level beyond the story");
                }
                level.star = kStars.Within(level.star);  // a star for each difficulty won
            }
            chapterDataDict[*chapter] = std::move(won);
        }
    });
    if (!readable || IsBehindProgress()) InitializeData();
}

// Two tests: ten or more cleared levels need a full first chapter, and with exactly two chapters
// the wins must reach the highest level. For example, 10 and 3 wins against a highest level of 14
// give 13, which is behind.
bool ChapterData::IsBehindProgress() const {
    const auto first = chapterDataDict.find(1);
    const bool firstIsComplete = first != chapterDataDict.end() && std::ssize(first->second) >= kLevelsPerChapter;
    if (HighestLevel() >= kLevelsPerChapter && !firstIsComplete) return true;
    // A third entry marks a finished story and skips the count. Otherwise a highest level of 25
    // would exceed the 20 possible wins at each load, and every rebuild would cut the stars back
    // to one.
    if (std::ssize(chapterDataDict) != kStoryChapters) return false;

    std::ptrdiff_t won = 0;
    for (const auto& [chapter, levels] : chapterDataDict) won += std::ssize(levels);
    return won < HighestLevel();
}

void ChapterData::InitializeData() {
    chapterDataDict.clear();
    // A highest level past the story is cut to 20, so no level is filed under a chapter that
    // doesn't exist.
    const int cleared = std::min(HighestLevel(), kStoryChapters * kLevelsPerChapter);
    for (int level = 1; level <= cleared; ++level) {
        chapterDataDict[ChapterOf(level)].emplace_back(level, 1);
        // Opens the chapter of the next level. After level 10 this adds an empty chapter 2; within
        // a chapter the entry is already there and try_emplace leaves it alone.
        chapterDataDict.try_emplace(ChapterOf(level + 1));
    }
    Save(false);
}

void ChapterData::Set(int levelId, STORYMODE mode) {
    std::vector<LevelData>& levels = chapterDataDict[SelectedChapter];
    const auto won = std::ranges::find(levels, levelId, &LevelData::levelId);
    if (won != levels.end()) {
        // The stars already cover this difficulty, so a repeated win adds nothing, raises no star
        // flag and saves nothing.
        if (won->star > ToInt(mode)) return;
        ++won->star;
    } else {
        levels.emplace_back(levelId, 1);
        // Tested only when a level is added, and for equality, so the page moves on once, at the
        // tenth win, and not when old levels earn more stars.
        if (std::ssize(levels) == kLevelsPerChapter) {
            ++currentChapterIndex;
            chapterDataDict.try_emplace(SelectedChapter + 1);
        }
    }
    SetReadyToEarnStar(true);
    // Must come last: Save puts SelectedChapter back to 1, and the steps above still need the
    // chapter that was played.
    Save(true);
}

void ChapterData::Save(bool isUpdate) {
    SelectedLevel.reset();
    SelectedChapter = 1;

    Json record = Json::object();
    for (const auto& [chapter, levels] : chapterDataDict) {
        Json& list = record[std::to_string(chapter)] = Json::array();
        for (const LevelData& level : levels) list.push_back({{"levelId", level.levelId}, {"star", level.star}});
    }
    kRecord.Save(record);
    kRecord.Upload(isUpdate);
}

const LevelData* ChapterData::Get(int chapterId, int levelId) const {
    const auto chapter = chapterDataDict.find(chapterId);
    if (chapter == chapterDataDict.end()) return nullptr;
    const auto level = std::ranges::find(chapter->second, levelId, &LevelData::levelId);
    return level == chapter->second.end() ? nullptr : &*level;
}

bool ChapterData::IsLevelUnlockedIn(int chapterId, int levelId, STORYMODE mode) const {
    const LevelData* level = Get(chapterId, levelId);
    return level && level->star > ToInt(mode);
}

bool ChapterData::IsHighestLevel(int chapterId, int level) const {
    // With 10 levels cleared and chapter 2 open, level 11 matches in chapter 2 but not in chapter
    // 1.
    return chapterId == HighestChapter() && level - 1 == HighestLevel();
}

int ChapterData::HighestChapter() const {
    // The number of entries serves as the chapter number, which holds while chapters are opened in
    // order. An empty record still gives 1.
    return std::max(1, static_cast<int>(chapterDataDict.size()));
}

int ChapterData::HighestLevel() {
    return PlayerData::Instance().HighestLevel();
}

bool ChapterData::readyToEarnStar() {
    return The<Settings>().GetString(kHasStarKey) == "TRUE";
}

void ChapterData::SetReadyToEarnStar(bool ready) {
    The<Settings>().SetString(kHasStarKey, ready ? "TRUE" : "FALSE");
}

std::string ChapterData::GetBossBannerBy(int chapter) const {
    return BannerOf(bossBanners, chapter);
}

std::string ChapterData::GetMiniBossBannerBy(int chapter) const {
    return BannerOf(miniBossBanners, chapter);
}

}  // namespace game
