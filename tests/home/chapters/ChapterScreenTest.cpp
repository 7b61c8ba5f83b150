/*
 * Opens the chapter map over hand-made records and checks what each level shows, how the pages
 * turn, how the endless ladder is entered and where the guide's hand points. The highest level and
 * the chapter record are saved separately, and the tests set them together or deliberately apart,
 * since the screen draws on both. Several tests change the window's shape on the open screen and
 * run a few frames before measuring, because rectangles are right only after a new layout. Other
 * checks walk over the drawn widgets and sprites themselves to find overlaps and cut edges.
 */
#include "engine/input/Input.h"
#include "engine/render/Svg.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Inspect.h"
#include "engine/ui/widgets/Image.h"
#include "foundation/GlobalSetting.h"
#include "foundation/player/PlayerData.h"
#include "home/EndlessEntry.h"
#include "home/chapters/ChapterManager.h"
#include "home/chapters/LevelItem.h"
#include "home/story/ChapterData.h"
#include "shop/challenges/DailyChallengesDataManager.h"
#include "support/GameTest.h"

namespace game {
namespace {

// The first chapter with these levels won, each with its stars, and the next one open.
std::string Record(const std::vector<std::pair<int, int>>& won) {
    // A single win of level 1 with 3 stars gives {"1":[{"levelId":1,"star":3}]}, and no wins give
    // an empty first chapter. The array is made explicitly so that it stays an array even when
    // empty.
    Json chapter = Json::array();
    for (const auto& [level, stars] : won) chapter.push_back({{"levelId", level}, {"star", stars}});
    return Json{{"1", chapter}}.dump();
}

// The record of a player who has won every level before `next` once, with the chapter of `next` begun.
std::string RecordBefore(int next) {
    // With ten levels to a chapter, a next level of 13 puts 1 to 10 in chapter 1 and 11 and 12 in
    // chapter 2. A next level of 11 fills chapter 1 and leaves chapter 2 as an empty array, which
    // marks it as begun.
    Json record = Json::object();
    constexpr int kLevels = ChapterData::kLevelsPerChapter;
    for (int chapter = 1; chapter <= ChapterData::ChapterOf(next); ++chapter) {
        Json won = Json::array();
        const int first = (chapter - 1) * kLevels + 1;
        // Stops at the chapter's end or just before the next level, whichever comes first.
        for (int level = first; level < std::min(next, first + kLevels); ++level) {
            won.push_back({{"levelId", level}, {"star", 1}});
        }
        record[std::to_string(chapter)] = won;
    }
    return record.dump();
}

// Adds to the plain game fixture what these tests share: opening the map, reading a widget's
// sprite and checking the hand.
class ChapterScreenTest : public GameTest {
protected:
    void OpenMap(int highestLevel, const std::string& record) {
        OpenChapterMap(highestLevel, record);
        play.Wait(1);
    }

    // The cast to a reference throws when the named widget is no Image, so a wrong name fails the
    // test instead of reading a wrong object.
    std::string Sprite(std::string_view name) { return dynamic_cast<Image&>(*play.Widget(name).widget).SpriteName(); }

    // The hand's finger tip lies on the control at every shape of window.
    void ExpectHandOn(std::string_view hand, std::string_view control) {
        // Goes from a narrow window through a wide one to 1280 by 720, the shape it leaves behind
        // for the rest of the test.
        for (const Vec2 window : {Vec2{960, 720}, Vec2{1680, 720}, Vec2{1280, 720}}) {
            The<Screen>().size = window;
            play.Step(2);
            // The hand's own position is its finger tip, so this one point, taken from canvas to
            // screen, must lie within the control.
            const Vec2 tip = CanvasToScreen(play.Widget(hand).widget->CanvasPosition());
            EXPECT_TRUE(play.Widget(control).rect.Contains(tip)) << control << " at a width of " << window.x;
            EXPECT_TRUE(play.CanTap(control)) << control << " at a width of " << window.x;
        }
    }
};

// Levels 1 to 6 are won with differing stars, so 7 is the one to play, 8 is locked and 10 shows
// its boss.
TEST_F(ChapterScreenTest, EachLevelShowsWhetherItIsWonOpenOrLocked) {
    OpenMap(6, Record({{1, 3}, {2, 2}, {3, 1}, {4, 1}, {5, 1}, {6, 1}}));

    EXPECT_EQ(Sprite("level2/button/levelPanel"), "ui/level_won");
    EXPECT_EQ(Sprite("level2/stars/star1"), "ui/star_earned");
    EXPECT_EQ(Sprite("level2/stars/star2"), "ui/star_empty");
    // An earned star is drawn slightly larger than an empty one.
    EXPECT_FLOAT_EQ(play.Widget("level2/stars/star1").widget->GetNode().scale.x, 1.12f);
    EXPECT_FLOAT_EQ(play.Widget("level2/stars/star2").widget->GetNode().scale.x, 1);

    EXPECT_EQ(Sprite("level7/button/levelPanel"), "ui/level_next");
    EXPECT_TRUE(play.IsShown("level7/sword"));
    EXPECT_TRUE(play.CanTap("level7/button"));
    EXPECT_FALSE(play.CanTap("level8/button"));
    EXPECT_EQ(Sprite("level10/button/levelPanel"), "ui/level_boss");
    EXPECT_TRUE(play.IsShown("level10/boss"));

    // The popup opens on the next difficulty to win, and no later one.
    for (const auto& [level, tab] :
         {std::pair{"level1", "barINSANE"}, {"level2", "barINSANE"}, {"level3", "barHARD"}, {"level7", "barNORMAL"}}) {
        // Level 3 with one star opens on HARD, level 2 with two on INSANE, and level 1 with all
        // three stays on INSANE, as nothing lies beyond it. Level 7 has no star yet and opens on
        // NORMAL.
        Play(fmt::format("tap {}/button\nuntil popup PopupConfirmChapter\nwait 0.5", level));
        EXPECT_EQ(Sprite(tab), "ui/tab_selected") << level;
        Play("tap btnClose\nuntil gone PopupConfirmChapter");
    }
}

// The level popup hides the camp's wallet, so it keeps one of its own; the way home says when gold will buy something.
// The sword over the level to play stands clear of every other level's medallion, stars and boss, wherever it is in
// its bob and whatever the shape of the window. The guide's hand may lie over it: it points there.
TEST_F(ChapterScreenTest, TheMarkOfTheNextLevelIsClearOfTheOtherLevelsThroughBothChapters) {
    constexpr int kStoryLevels = 20;
    constexpr int kMomentsOfABob = 8;
    for (int next = 1; next <= kStoryLevels; ++next) {
        // The highest level is one less than the level to play, and the record is built to agree
        // with it.
        Saved().SetInt(PlayerData::KEY_HIGHEST_LEVEL, next - 1);
        Saved().SetString("CHAPTER_DATA", RecordBefore(next));
        // Both lessons are marked as done before Start.
        Saved().SetInt("TUTORIAL_GAMEPLAY", 1);
        Saved().SetInt("TUTORIAL_RETREAT", 1);
        Start();
        // Opens the page that holds the level: level 11 is in chapter 2, which is index 1.
        ChapterData::Instance().currentChapterIndex = ChapterData::ChapterOf(next) - 1;
        play.Open("ChapterSelect");
        play.Wait(1);
        const bool isBoss = next % 5 == 0;                // bosses have no sword
        const bool isGuided = play.IsShown("guideHand");  // the guide's hand marks the level in the sword's stead
        // An assertion, because the search for coverings below would prove nothing if the sword
        // were missing without a reason.
        ASSERT_EQ(play.IsShown(fmt::format("level{}/sword", next)), !isBoss && !isGuided) << next;
        for (const Vec2 window : {Vec2{1280, 720}, Vec2{1600, 900}, Vec2{1024, 768}}) {
            The<Screen>().size = window;
            for (int moment = 0; moment < kMomentsOfABob; ++moment) {
                // Eight looks 0.2 seconds apart cover 1.6 seconds of the bob, so the sword is
                // measured at different heights.
                play.Wait(0.2);
                for (const CoveringReport& covering : InspectCoverings()) {
                    // The sword counts whether it covers something or is itself covered. Only a
                    // covering by the guide's hand is let through.
                    const bool isMark = covering.path.ends_with("/sword") || covering.over.ends_with("/sword");
                    EXPECT_FALSE(isMark && !covering.over.ends_with("guideHand"))
                        << covering.path << " under " << covering.over << " with level " << next
                        << " to play, at a width of " << window.x;
                }
            }
        }
    }
}

// Each picture that stands on the map ends inside its sprite: nothing solid reaches an edge, where it would be cut off
// by a straight line.
TEST_F(ChapterScreenTest, ThePicturesOnTheMapAreDrawnWhole) {
    Start();
    for (const std::string_view name :
         {"ui/level_locked", "ui/level_won", "ui/level_next", "ui/level_boss", "ui/level_sword", "ui/page_dot",
          "ui/page_dot_current", "ui/star_empty", "ui/star_earned", "ui/star_hint", "portraits/bosses/BossL5",
          "portraits/bosses/BossL10", "portraits/bosses/BossL15", "portraits/bosses/BossL20"}) {
        const engine::Sprite* sprite = engine::FindSprite(name);
        // A missing sprite must end the test here, since it is dereferenced next.
        ASSERT_NE(sprite, nullptr) << name;
        // Drawn at the sprite's own size, so the bitmap's border is the border of the sprite.
        const engine::Bitmap drawn =
            engine::RasteriseSvg(*sprite, static_cast<int>(sprite->size.x), static_cast<int>(sprite->size.y));
        int touching = 0;
        for (int y = 0; y < drawn.height; ++y) {
            for (int x = 0; x < drawn.width; ++x) {
                const bool isEdge = x == 0 || y == 0 || x == drawn.width - 1 || y == drawn.height - 1;
                // Any pixel on the border that is not fully clear counts, even a faint one.
                if (isEdge && drawn.ColorAt(x, y).a > 0) ++touching;
            }
        }
        EXPECT_EQ(touching, 0) << name << " reaches its edge";
    }
}

TEST_F(ChapterScreenTest, ThePageArrowsStandClearOfThePageDots) {
    // With twelve levels won the map has two pages to turn between, and each page is checked with
    // the arrow that leads to the other.
    OpenMap(12, RecordBefore(13));
    for (const Vec2 window : {Vec2{1280, 720}, Vec2{1600, 900}, Vec2{1024, 768}}) {
        The<Screen>().size = window;
        for (const auto& [page, arrow] : {std::pair{0, "btnNext"}, {1, "btnPrevious"}}) {
            // MoveBy takes a distance, so the page wanted is given as its difference from the
            // current one; 0 leaves the page as it is.
            ChapterManager::Instance().MoveBy(page - ChapterManager::Instance().ChapterIndex());
            play.Step(2);
            EXPECT_FALSE(play.Widget("dotsPlate").rect.Overlaps(play.Widget(arrow).rect))
                << arrow << " at a width of " << window.x;
        }
    }
}

TEST_F(ChapterScreenTest, TheLevelPopupHasItsOwnWalletAndTheWayHomeSaysWhenSomethingIsAffordable) {
    OpenMap(6, Record({{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}}));
    // Nothing can be bought yet, so the badge must be hidden before the gold arrives.
    Play("expect hidden btnBack/badge");
    PlayerData::Instance().SetGold(5000);
    Play("wait 0.1\nexpect shown btnBack/badge");

    Play("tap level7/button\nuntil popup PopupConfirmChapter\nwait 0.5\nexpect hidden tvGold");
    // Gold added while the popup is open must reach the popup's own wallet: 5000 + 250 = 5250.
    PlayerData::Instance().AddGold(250);
    // The shop opened from the popup brings the camp's wallet back, and closing the shop must hide
    // it once more.
    Play(R"(expect text coinText == "5250"
            tap btnAddCoin
            until popup ShopManager
            wait 1
            expect shown tvGold
            press ShopManager/btnClose
            until gone ShopManager
            expect hidden tvGold)");
}

TEST_F(ChapterScreenTest, AfterTheLastLevelTheMapStaysOnTheLastPage) {
    // Level 20 is the last of chapter 2. With the record deleted, it has to be rebuilt from this
    // number alone.
    Saved().SetInt(PlayerData::KEY_HIGHEST_LEVEL, 20);
    Saved().DeleteKey("CHAPTER_DATA");
    Start();
    ChapterData& story = ChapterData::Instance();
    story.Load();
    EXPECT_EQ(story.HighestChapter(), 3) << "the record keeps its empty next chapter";
    // This is index 2, a chapter without a page. The screen has to settle on chapter 2 instead of
    // showing nothing.
    story.currentChapterIndex = story.HighestChapter() - 1;

    play.Open("ChapterSelect");
    play.Wait(1);
    EXPECT_TRUE(play.IsShown("chapter2"));
    EXPECT_FALSE(play.IsShown("btnNext"));
    Play("tap btnPrevious");
    EXPECT_TRUE(play.IsShown("chapter1"));
    EXPECT_FALSE(play.IsShown("chapter2"));
    EXPECT_FALSE(play.IsShown("btnPrevious"));
    EXPECT_EQ(story.currentChapterIndex, 0);

    // Called directly, since the arrow for it is hidden on the first page; the index must stay at
    // 0 and not become -1.
    ChapterManager::Instance().MoveBy(-1);
    EXPECT_EQ(ChapterManager::Instance().ChapterIndex(), 0);
    Play("tap btnNext");
    EXPECT_EQ(story.currentChapterIndex, 1) << "the next visit opens on that page";
}

TEST_F(ChapterScreenTest, TheEndlessButtonEntersTheRungReachedAndNothingPastTheTop) {
    // One rung cleared means the second is next, which the button names "Endless 2".
    Saved().SetInt(PlayerData::KEY_HIGHEST_ENDLESS_LEVEL, 1);
    OpenMap(4, Record({{1, 1}, {2, 1}, {3, 1}, {4, 1}}));
    EXPECT_EQ(play.Widget("campaignText").text, "Endless 2");

    DailyChallengesDataManager& ladder = DailyChallengesDataManager::Instance();
    const std::size_t rungs = ladder.listEndlessLevel.size();
    // With as many rungs cleared as the list holds, the next index would lie past its end. The
    // button then answers with a notification and the scene stays.
    PlayerData::Instance().SetHighestEndlessLevel(static_cast<int>(rungs));
    Play("tap btnCampaign\nuntil popup PopupNotification");
    EXPECT_EQ(play.Scene(), "ChapterSelect");

    PlayerData::Instance().SetHighestEndlessLevel(1);
    EnterEndless();
    play.Wait(1);
    EXPECT_EQ(play.Scene(), "GameLanscape");
    EXPECT_EQ(GlobalSetting::Instance().STATUS, PLAYER_STATUS::PLAYING_ENDLESS);
    // The number of cleared rungs serves as the zero-based index of the next one, so 1 picks the
    // second entry.
    EXPECT_EQ(ladder.ChallengeLevel->id, ladder.listEndlessLevel[1].id);
}

TEST_F(ChapterScreenTest, TheEndlessButtonWaitsForTheFirstRungAndTheTutorials) {
    // At level 1 the button stays hidden even with three rungs cleared, and at level 2 it still
    // needs one rung. Only the last case meets both conditions.
    for (const auto& [highest, endless, shown] : {std::tuple{1, 3, false}, {2, 0, false}, {2, 1, true}}) {
        Saved().SetInt(PlayerData::KEY_HIGHEST_ENDLESS_LEVEL, endless);
        OpenMap(highest, Record({}));
        EXPECT_EQ(play.IsShown("btnCampaign"), shown) << highest << " " << endless;
    }
}

TEST_F(ChapterScreenTest, TheGuideWaitsForTheStarAndPointsAtTheNextLessonAtEveryShape) {
    // Tells the map that a star has just been earned, so its flight comes before the guide.
    Saved().SetString("HAS_STAR", "TRUE");
    OpenMap(1, Record({{1, 1}}));
    EXPECT_FALSE(play.CanTap("level2/button")) << "the mask is down while the star flies";
    EXPECT_FALSE(play.IsShown("guideHand"));
    play.Wait(2);
    EXPECT_TRUE(play.IsShown("guideHand"));
    EXPECT_EQ(Sprite("level2/stars/star0"), "ui/star_hint");
    // The mask must leave the pointed level free at each window shape, while the way back and
    // level 1 stay covered.
    ExpectHandOn("guideHand", "level2/button");
    EXPECT_FALSE(play.CanTap("btnBack"));
    EXPECT_FALSE(play.CanTap("level1/button"));
}

TEST_F(ChapterScreenTest, TheGuideShowsOnlyBetweenTheFirstWinAndTheThirdClear) {
    // Level 3 cleared some other way, and level 1 not yet won.
    for (const auto& [highest, record] : {std::pair{3, Record({{1, 1}})}, {0, Record({})}, {1, Record({})}}) {
        // Each pair breaks the guide's condition in its own way: three levels cleared, nothing won
        // at all, or a highest level of 1 without a win in the record.
        OpenMap(highest, record);
        play.Wait(1);
        EXPECT_FALSE(play.IsShown("guideMask")) << record;
    }
    // Two wins are still short of the third clear, so the guide shows and now points at level 3.
    OpenMap(2, Record({{1, 1}, {2, 1}}));
    EXPECT_TRUE(play.IsShown("guideHand"));
    ExpectHandOn("guideHand", "level3/button");
}

}  // namespace
}  // namespace game
