/*
 * Looks up whether a story level has a boss and remembers its template. DetectBossLevel has to run
 * when a level is chosen, since CurrentBoss only reads what it stored.
 */
#include "battle/stats/BossData.h"

#include "battle/stats/CharacterData.h"
#include "foundation/GlobalSetting.h"
#include "home/story/ChapterData.h"

namespace game {

BossData::Location BossData::Location::FromConfig(const Config& fields) {
    return {fields.Get<std::string>("boss"), fields.Get<int>("chapter"), fields.Get<int>("level")};
}

void BossData::DetectBossLevel(int chapterId, int levelId) {
    const auto found = std::ranges::find_if(locations, [&](const Location& location) {
        return location.chapter == chapterId && location.level == levelId;
    });
    // A level without a boss overwrites the last one with an empty name.
    currentBoss = found == locations.end() ? "" : found->boss;
}

std::string BossData::CurrentBoss() const {
    return GlobalSetting::Instance().CheckStatus(PLAYER_STATUS::PLAYING_STORY) ? currentBoss : "";
}

void BossData::Clear() {
    currentBoss.clear();
    ChapterData::Instance().SelectedLevel.reset();
    // The chapter goes back to the first, while the level becomes none.
    ChapterData::Instance().SelectedChapter = 1;
}

// Chapters count from 1 and the rows of a type from 0, so chapter 3 asks for row 2.
Character& BossData::GetMinibossData(int chapter) {
    return CharacterData::Instance().GetNthOfType(UnitType::MINIBOSS, chapter - 1);
}

Character& BossData::GetBossData(int chapter) {
    return CharacterData::Instance().GetNthOfType(UnitType::BOSS, chapter - 1);
}

}  // namespace game
