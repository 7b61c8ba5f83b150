/*
 * Gathers the tips that the banner shows in a battle and compares them with those expected for its
 * enemies and the highest level reached. The tips are drawn by chance, so the banner is opened
 * many times and whole sets are compared: a tip too many fails the test just as a missing one
 * does.
 */
#include <set>
#include <string>
#include <vector>

#include "foundation/language/GameLanguage.h"
#include "foundation/player/PlayerData.h"
#include "online/ads/AdsManager.h"
#include "support/BattleTest.h"

namespace game {
namespace {

class PlayTipsTest : public BattleTest {
protected:
    // The banner draws its tip each time it opens, so a few dozen openings meet every tip that may come.
    std::set<std::string> TipsSeen() {
        std::set<std::string> seen;
        // Were the draw even among four tips, a given one would be missed 60 times running with a
        // chance of 0.75^60, about 3 in 100 million.
        for (int i = 0; i < 60; ++i) {
            AdsManager::Instance().ShowBanner(true);
            play.Step();
            seen.insert(play.Widget("banner/tip").text);
            AdsManager::Instance().ShowBanner(false);
            play.Step();
        }
        return seen;
    }

    static std::set<std::string> Texts(const std::vector<std::string>& keys) {
        std::set<std::string> texts;
        for (const std::string& key : keys) texts.insert(Localize(key));
        return texts;
    }
};

TEST_F(PlayTipsTest, ABattlesTipsSpeakOnlyOfTheKindsThatItFields) {
    const struct {
        int highestLevel;
        std::vector<UnitType> enemies;
        std::vector<std::string> tips;
    } cases[]{
        {1, {UnitType::SWORD}, {"house_tip_miners", "house_tip_retreat"}},
        {2,
         {UnitType::SWORD, UnitType::GIANT},
         {"house_tip_miners", "house_tip_retreat", "house_tip_archers", "house_tip_giants"}},
    };
    for (const auto& [highestLevel, enemies, tips] : cases) {
        SCOPED_TRACE(highestLevel);
        Saved().SetInt(PlayerData::KEY_HIGHEST_LEVEL, highestLevel);
        // The level object lives on between cases; without the clearing the second case would list
        // SWORD twice.
        level.enemyUnits.clear();
        for (const UnitType type : enemies) level.enemyUnits.push_back({.type = type});
        Enter();
        EXPECT_EQ(TipsSeen(), Texts(tips));
    }
}

}  // namespace
}  // namespace game
