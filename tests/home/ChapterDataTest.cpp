/*
 * Drives the saved story record through wins, restarts and damaged texts, and reads it back both
 * as JSON under CHAPTER_DATA and through ChapterData. The highest level kept by PlayerData is the
 * yardstick: Load rebuilds a record that falls short of it.
 */
#include "foundation/player/PlayerData.h"
#include "home/story/ChapterData.h"
#include "support/GameTest.h"

namespace game {
namespace {

using enum STORYMODE;
using ChapterDataTest = GameTest;

TEST_F(ChapterDataTest, AWinAddsAtMostOneStarAndOnlyForANewDifficulty) {
    Start();
    ChapterData& story = ChapterData::Instance();
    EXPECT_EQ(Saved().GetString("CHAPTER_DATA"), "{}");
    // A win adds one star if its difficulty ranks above the stars held, with NORMAL as 1, HARD as
    // 2 and INSANE as 3. So INSANE lifts one star to two, HARD then adds nothing, and INSANE again
    // gives the third.
    const std::tuple<STORYMODE, int, bool> wins[] = {{NORMAL, 1, true}, {NORMAL, 1, false}, {INSANE, 2, true},
                                                     {HARD, 2, false},  {INSANE, 3, true},  {INSANE, 3, false}};
    for (const auto& [mode, stars, isNew] : wins) {
        // Cleared before each win, so that a true flag can only come from the Set that follows.
        ChapterData::SetReadyToEarnStar(false);
        story.Set(1, mode);
        EXPECT_EQ(Saved().GetString("CHAPTER_DATA"), fmt::format(R"({{"1":[{{"levelId":1,"star":{}}}]}})", stars));
        EXPECT_EQ(ChapterData::readyToEarnStar(), isNew);
        EXPECT_EQ(story.IsLevelUnlockedIn(1, 1, HARD), stars >= 2);
    }
    // A second start reads the stars back from the save.
    Start();
    EXPECT_EQ(ChapterData::Instance().Get(1, 1)->star, 3);
}

TEST_F(ChapterDataTest, TheTenthWinOpensTheNextChapter) {
    Saved().SetInt("highest_level", 9);
    Start();
    ChapterData& story = ChapterData::Instance();
    story.SelectedLevel = Level();
    PlayerData::Instance().SetHighestLevel(10);
    story.Set(10, NORMAL);
    EXPECT_TRUE(story.IsHighestLevel(2, 11));
    // The index counts from zero, so 1 is the second chapter, which begins with level 11.
    EXPECT_EQ(story.currentChapterIndex, 1);
    EXPECT_FALSE(story.SelectedLevel);
}

TEST_F(ChapterDataTest, AnUnreadableOrLaggingRecordIsRebuilt) {
    Start();
    ChapterData& story = ChapterData::Instance();
    PlayerData::Instance().SetHighestLevel(12);
    story.InitializeData();
    // A well-formed record that stops at level 12, used below as the lagging one.
    const std::string twelveLevels = Saved().GetString("CHAPTER_DATA");

    PlayerData::Instance().SetHighestLevel(14);
    for (const std::string& text :
         std::vector<std::string>{"0", "{", R"({"x":[]})", R"({"1":[{}]})", "{}", twelveLevels}) {
        Saved().SetString("CHAPTER_DATA", text);
        story.Load();
        // At highest level 14 the record must reach over both chapters and stop there: 10 closes
        // the first, 14 is the last won, 15 is absent.
        EXPECT_TRUE(story.Get(1, 10) && story.Get(2, 14) && !story.Get(2, 15)) << text;
    }

    // A huge saved level must not grow the record past its third chapter.
    PlayerData::Instance().SetHighestLevel(2'000'000'000);
    story.Load();
    EXPECT_EQ(story.HighestChapter(), 3);
}

}  // namespace
}  // namespace game
