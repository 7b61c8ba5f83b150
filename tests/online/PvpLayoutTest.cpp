/*
 * Draws names and labels of many lengths into the tournament bracket and the quick match popup and
 * checks that none is clipped. The window size is the test parameter, which the fixture hands to
 * its base before a test calls Start. Both tests loop over their texts within one run of the game
 * and read each result from a widget report.
 */
#include "foundation/language/GameLanguage.h"
#include "foundation/player/PlayerData.h"
#include "online/pvp/PvpLevelData.h"
#include "online/pvp/QuickMatch.h"
#include "online/tournament/ItemPlayer.h"
#include "online/tournament/PopupTournament.h"
#include "support/GameTest.h"

namespace game {
namespace {

// The bracket and the match popup in windows of several shapes.
class PvpLayout : public GameTest, public testing::WithParamInterface<Vec2> {
protected:
    PvpLayout() : GameTest(GetParam()) {}
};

// Any name of the list may be drawn for any place.
TEST_P(PvpLayout, EveryNameThatABotCanDrawFitsItsPlaceInTheBracket) {
    Start();
    // Enrolling costs this fee and fills tournamentOpponentList, whose first bot is used below.
    PlayerData::Instance().SetGem(PopupTournament::kEntryGems);
    Play("open PopupTournament \n press enrollButton \n until popup PopupNotification 5");
    PvpLevelData& pvp = PvpLevelData::Instance();
    ItemPlayer& place = PopupTournament::Instance().Get<ItemPlayer>("playerListIn1stRound1");
    const std::shared_ptr<Player> bot = pvp.tournamentOpponentList.at(0);
    ASSERT_FALSE(pvp.nameData.Names().empty());
    for (const std::string& name : pvp.nameData.Names()) {
        bot->Name = name;
        place.SetInfo(bot, false);
        play.Wait(0.05);
        const WidgetReport shown = play.Widget("playerListIn1stRound1/buttonInfo/txName");
        // The text is asserted first, since a place still showing the previous name would make the
        // clipping check meaningless.
        ASSERT_EQ(shown.text, name);
        EXPECT_FALSE(shown.clipped) << name;
    }
}

// An opponent who fields neither mages nor giants has both places marked, in words that fit in every language.
TEST_P(PvpLayout, NotAllowedFitsUnderAKindThatTheOpponentDoesNotField) {
    Start();
    for (const LanguageAsset& language : GameLanguage::Instance().Languages()) {
        GameLanguage::Instance().SetLanguage(language.lang_code);
        PrepareQuickMatch();
        // The match must exist before its giants can be removed, and they must be gone before the
        // popup draws the army.
        std::erase_if(PvpLevelData::Instance().pvpLevelData->enemyUnits,
                      [](const ReinforceUnit& unit) { return unit.type == UnitType::GIANT; });
        ShowQuickMatch();
        play.Wait(1);
        const WidgetReport shown = play.Widget("lsLaybleAvatarsEnemy5/tmpLevelUnit");
        EXPECT_EQ(shown.text, Localize("unit_not_allowed")) << language.lang_code;
        EXPECT_FALSE(shown.clipped) << language.lang_code << ": " << shown.text;
        // Closing drops this match, so the next language starts from a newly prepared one.
        Play("press PopupConfirm/btnClose \n wait 1");
    }
}

// Test names take only letters, digits and underscores, hence forms such as 1280x720.
INSTANTIATE_TEST_SUITE_P(Windows, PvpLayout, testing::Values(Vec2{1280, 720}, Vec2{1600, 900}, Vec2{1024, 768}),
                         [](const auto& window) { return fmt::format("{}x{}", window.param.x, window.param.y); });

}  // namespace
}  // namespace game
