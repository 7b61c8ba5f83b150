/*
 * Exercises the offers shown during a battle: starting advantages, a statue heal, extra time and
 * free troops. Each test starts a battle, brings about the condition for an offer, accepts or
 * refuses it through the widgets, and then compares troops, gold, health or clock. Some offers
 * hold play until they are answered, so the tests also check that play resumes, or stays ended
 * after a result.
 */
#include "battle_ui/offers/InstantOfferRow.h"
#include "support/BattleTest.h"

namespace game {
namespace {

class InstantOffers : public BattleTest {
protected:
    InstantOffers() { level.id = 7; }

    static InstantOfferRow& Row() { return InstantOfferRow::Instance(); }
    static std::size_t Count(UnitType type) { return Game().GetPlayerTypeUnitList(type).size(); }

    void Watch(const std::string& offer) { Play("press " + offer + "\n press btnContinue \n wait 0.5"); }
};

TEST_F(InstantOffers, TheFirstAdvantageIsFreeAndTheNextNeedsTheWholeVideo) {
    Fight();
    const int supply = PlayerSide().population;
    // The first use is recorded under the saved key, which outlasts the battle, so the second
    // Fight() below meets the offer that needs a video.
    Play("press goPlayerMoreAdvantages \n wait 4 \n expect key FirstAdventages == 1");
    EXPECT_EQ(Count(UnitType::SWORD), 10);
    EXPECT_EQ(PlayerSide().population, supply + 10);
    EXPECT_GE(PlayerSide().gold, 1000);

    Fight();
    // Closing the video early brings a popup and no troops, and the offer stays up for another
    // try.
    Play("press goPlayerMoreAdvantages \n press btnCloseAd \n until popup PopupNotification \n wait 2");
    EXPECT_EQ(Count(UnitType::SWORD), 0);
    Play("expect shown goPlayerMoreAdvantages");
}

TEST_F(InstantOffers, AHurtStatueIsOfferedAHealWithFiveSwordmenOnce) {
    Fight();
    Goal& statue = *Game().playerGoal;
    Strike(statue, statue.healthMax * 0.6f);
    Watch("instantHealObj");
    EXPECT_NEAR(statue.health / statue.healthMax, 0.9, 0.01);
    EXPECT_EQ(Count(UnitType::SWORD), 5);

    // This strike leaves the statue weaker than the first one did, so the offer's absence comes
    // from its having been used, not from too much health.
    Strike(statue, statue.healthMax * 0.6f);
    Play("wait 1 \n expect hidden instantHealObj");
}

TEST_F(InstantOffers, AShortClockIsOfferedAMinuteAgainAndAgain) {
    level.levelType = LevelType::kRushHour;
    level.time = 50;
    Fight();
    Play("until widget instantTimeObj");
    const int before = Game().remainTime;
    Watch("instantTimeObj");
    Watch("instantTimeObj");
    // Two accepted offers add 60 seconds each. The tolerance covers the seconds that the clock
    // runs down in the meantime.
    EXPECT_NEAR(Game().remainTime, before + 120, 5);
}

TEST_F(InstantOffers, AFreeGiantHoldsPlayUntilTakenAndTheTwoThatItShowsArrive) {
    Fight();
    Row().ShowInstantTroops(true, UnitType::GIANT);
    // The offer row is filled first; this check then finds the waiting troops and holds play,
    // which also blocks the other buttons.
    Game().CheckInstantTroops();
    Play("wait 1 \n expect blocked attackButton \n expect blocked goPlayerMoreAdvantages");
    EXPECT_FALSE(Game().isPlaying());

    Play("tap instantTroopsObj \n wait 5");
    EXPECT_TRUE(Game().isPlaying());
    EXPECT_EQ(Count(UnitType::GIANT), 2);
}

// It comes up out of the train bar's top edge: at no moment of its rise does what shows of it lie over a unit's card.
TEST_F(InstantOffers, AnOfferRisesFromBehindTheTrainBarAndNeverCoversItsCards) {
    constexpr int kFrames = 45;  // the whole rise, and a little after it
    Fight();
    Row().ShowInstantTroops(true, UnitType::GIANT);
    for (int frame = 0; frame < kFrames; ++frame) {
        play.Step();
        // The part inside riseArea is what the player sees of the offer; the rest is still hidden
        // behind the bar, so an overlap there does not count.
        const Rect shown = play.Widget("instantTroopsObj").rect.Intersection(play.Widget("riseArea").rect);
        if (shown.IsEmpty()) continue;
        for (UnitType unit : kTrainableTypes) {
            EXPECT_FALSE(shown.Overlaps(play.Widget(fmt::format("train{}", EnumName(unit))).rect))
                << EnumName(unit) << " at frame " << frame;
        }
    }
    Play("expect shown instantTroopsObj");
}

TEST_F(InstantOffers, NoneHoldsOrRestartsPlayAfterTheResult) {
    Fight();
    Row().ShowInstantTroops(true, UnitType::MAGE);
    Game().Lose();
    Play("wait 1 \n expect hidden blind");
    // The tap goes to the place on the screen where the offer stands, and must neither bring mages
    // nor restart a battle that is already lost.
    play.Tap(play.Widget("instantTroopsObj").rect.Centre());
    play.Wait(1);
    EXPECT_FALSE(Game().isPlaying());
    EXPECT_EQ(Count(UnitType::MAGE), 0);
}

}  // namespace
}  // namespace game
