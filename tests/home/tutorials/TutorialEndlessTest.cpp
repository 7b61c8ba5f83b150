/*
 * Plays the tale that TutorialEndless tells before the endless levels, then its way out through
 * btnGoCampaign. The text grows in tvContent until it is complete or skipped, and the button shows
 * only after that.
 */
#include "engine/ui/layout/Layouts.h"
#include "foundation/language/GameLanguage.h"
#include "foundation/player/PlayerData.h"
#include "home/tutorials/TutorialEndless.h"
#include "shop/challenges/DailyChallengesDataManager.h"
#include "support/GameTest.h"

namespace game {
namespace {

class TutorialEndlessTest : public GameTest {
protected:
    TutorialEndlessTest() {
        // A small canvas that includes the tutorial's layout, so the tale can be tested without a
        // full scene around it.
        files.Write("Layouts/OlderMap.xml", R"(<Canvas><Include layout="home/TutorialEndless"/></Canvas>)");
    }

    TutorialEndless& Open() {
        Start();
        InstantiateLayout("OlderMap");
        // One step lets the new layout come up before its Instance is used.
        play.Step();
        TutorialEndless& tale = TutorialEndless::Instance();
        tale.ShowStory();
        return tale;
    }
};

TEST_F(TutorialEndlessTest, TheTaleIsToldALetterAtATimeUnlessItIsSkipped) {
    TutorialEndless& tale = Open();
    const std::string story = Localize("tutorial_story_4");
    // Half a second falls in the middle of the telling: the text must be a true beginning of the
    // story, neither empty nor whole.
    play.Wait(0.5);
    const std::string part = play.Widget("tvContent").text;
    EXPECT_GT(part.size(), 10u);
    EXPECT_LT(part.size(), story.size());
    EXPECT_TRUE(story.starts_with(part));
    EXPECT_FALSE(play.IsShown("btnGoCampaign"));

    Play("tap btnSkip");
    EXPECT_EQ(play.Widget("tvContent").text, story);
    EXPECT_TRUE(tale.IsShowAll());
    play.Wait(1);
    EXPECT_EQ(play.Widget("tvContent").text, story) << "the typewriter adds nothing after a skip";
    EXPECT_TRUE(play.CanTap("btnGoCampaign"));
}

TEST_F(TutorialEndlessTest, TheWayIntoTheLadderEndsAtItsTop) {
    Open();
    Play("tap btnSkip");
    // The highest level equals the length of the list, so no level is left to enter: a notice
    // opens and the scene does not change.
    PlayerData::Instance().SetHighestEndlessLevel(
        static_cast<int>(DailyChallengesDataManager::Instance().listEndlessLevel.size()));
    Play(R"(journal
            tap btnGoCampaign
            until popup PopupNotification
            journal
            expect entries has {"name": "story_4"})");
    EXPECT_EQ(play.Scene(), "Blank");
}

}  // namespace
}  // namespace game
