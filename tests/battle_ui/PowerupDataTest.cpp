/*
 * Checks that the saved power-up counts are matched to the rows of the data table, and that the
 * shipped table covers each PowerupName. Tests that replace the table write it before Start().
 */
#include "battle_ui/powerups/PowerupData.h"
#include "support/GameTest.h"

namespace game {
namespace {

using PowerupDataTest = GameTest;

constexpr char kTwoRows[] = R"([
    {"Booster": "0", "Name": "A", "Description": "", "Price": "1", "Rank": "0", "Duration": "0", "Icon": ""},
    {"Booster": "1", "Name": "B", "Description": "", "Price": "1", "Rank": "0", "Duration": "0", "Icon": ""}])";

TEST_F(PowerupDataTest, SavedCountsAreFittedToTheTable) {
    files.Write("Data/PowerupData.txt", kTwoRows);
    Start();
    // A short list is filled with zeros and a long one cut to the table's two rows: "[1,2,3]"
    // keeps 1 and 2, and one more of the second saves "[1,3]". One unreadable entry resets the
    // whole list.
    const std::pair<const char*, const char*> cases[] = {
        {"[5]", "[5,1]"}, {"[1,2,3]", "[1,3]"}, {"", "[0,1]"}, {"[4,\"x\"]", "[0,1]"}, {"junk", "[0,1]"}};
    for (const auto& [stored, afterOneMore] : cases) {
        Saved().SetString("power_up", stored);
        PowerupData::Instance().LoadPowerUp();
        Powerup& second = *PowerupData::Instance().GetData(1);
        second.SetAmount(second.Amount() + 1);
        EXPECT_EQ(Saved().GetString("power_up"), afterOneMore) << stored;
    }
}

TEST_F(PowerupDataTest, ABrokenTableErasesNothing) {
    files.Write("Data/PowerupData.txt", "[");
    Saved().SetString("power_up", "[3,4]");
    Start();
    EXPECT_EQ(PowerupData::Instance().GetData(0), nullptr);
    // With no rows loaded, saving must not overwrite the player's counts with an empty list.
    PowerupData::Instance().SavePowerUp();
    EXPECT_EQ(Saved().GetString("power_up"), "[3,4]");
}

TEST_F(PowerupDataTest, EveryPowerupHasItsRowPictureAndTexts) {
    Start();
    for (const PowerupName name : EnumValues<PowerupName>()) {
        const Powerup* powerup = PowerupData::Instance().GetDataInList(ToInt(name));
        // Ids equal enum values, so a PowerupName can serve as a list index.
        ASSERT_TRUE(powerup && powerup->id == ToInt(name));
        EXPECT_TRUE(play.GetResources().Find("Art/" + powerup->avatar + ".svg")) << powerup->avatar;
        EXPECT_EQ(powerup->LocalName(), powerup->name);
        EXPECT_EQ(powerup->LocalDescription(), powerup->description);
    }
}

}  // namespace
}  // namespace game
