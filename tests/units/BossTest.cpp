/*
 * Sets single bosses into a battle and measures what they do to posts, to the statue and to the
 * battle's result. A round starts the battle, brings the boss and places its posts; then the boss
 * is left to act by himself, made to perform one attack through OnActionEvent, or slain. Expected
 * damage is computed from the boss's data row and his own damage, so it follows the tables.
 * Several tests run a number of battles in a row, with the mode set anew before each start.
 */
#include <set>

#include "battle/field/HpBar.h"
#include "battle/statue/Goal.h"
#include "units/BossArena.h"
#include "units/bosses/BossL10.h"
#include "units/bosses/BossL15.h"
#include "units/bosses/BossL20.h"
#include "units/bosses/BossL5.h"
#include "units/bosses/EnergyBall.h"
#include "units/creatures/Throwers.h"

namespace game {
namespace {

using enum STORYMODE;

class Bosses : public BossArena {
protected:
    // The mode has to be in the level before Fight starts the battle. The statue's health is
    // raised afterwards, so that a long wait doesn't end in defeat and its losses can be added up
    // over several attacks.
    void FightOn(STORYMODE mode) {
        level.mode = mode;
        Fight();
        Game().playerGoal->health = Game().playerGoal->healthMax = kSturdy;
    }

    void UntilClip(const UnitBase& boss, std::string_view clip) {
        Until([&] { return boss._skeleton->CurrentClip() == clip; }, 120);
    }
};

TEST_F(Bosses, EachDifficultyHasItsOwnAttacks) {
    struct Case {
        int storyLevel;
        STORYMODE mode;
        std::set<std::string> clips;
    };
    // The sets are compared whole: an attack that belongs to another difficulty fails the test
    // just as a missing one does.
    const Case cases[] = {
        {5, NORMAL, {"swing", "bellow", "slam"}},
        {5, HARD, {"swing", "bellow", "slam", "double_slam"}},
        {5, INSANE, {"swing", "bellow", "slam", "leap"}},
        {15, NORMAL, {"strike", "shoot"}},
        {15, HARD, {"strike", "shoot", "slash"}},
        {15, INSANE, {"strike", "shoot", "great_slash"}},
        {20, NORMAL, {"swing", "pinch"}},
    };
    for (const Case& each : cases) {
        FightOn(each.mode);
        UnitBase& victim = Post(5);
        Boss& boss = BossAt<Boss>(each.storyLevel, 6.6f);
        std::set<std::string> seen;
        // Notes which clip is running whenever a clip event other than Walk fires. The victim is
        // healed on the same occasion, so that the boss keeps a target for the full 120 seconds.
        boss._skeleton->clipEvent.Subscribe(victim, [&](std::string_view event) {
            if (event != "Walk") seen.emplace(boss._skeleton->CurrentClip());
            victim.health = kSturdy;
        });
        play.Wait(120);
        EXPECT_EQ(seen, each.clips) << each.storyLevel << ' ' << EnumName(each.mode);
        // The handler holds references to this round's locals, so it must be gone before they are.
        boss._skeleton->clipEvent.Unsubscribe(victim);
    }
}

// Every boss carries its health bar over its head, clear of its figure as it stands.
TEST_F(Bosses, EachCarriesItsHealthBarAboveItsHead) {
    Fight();
    for (const int storyLevel : {5, 10, 15, 20}) {
        const Boss& boss = BossOf<Boss>(storyLevel);
        const Node& bar = boss.hpBar->GetNode();
        EXPECT_GE(bar.position.y, boss._skeleton->RestBounds().max.y) << storyLevel;
    }
}

TEST_F(Bosses, AWalkerGivesUpAChaseAtTheLeashAndItsDeathEndsNothing) {
    FightOn(NORMAL);
    BossL5& warden = BossAt<BossL5>(5, 0);
    UnitBase& bait = Post(-5);
    Until([&] { return warden.state == UnitState::INTERCEPT; });
    // The bait moves only after the chase has begun. With the warden at -5.5 it is still 3 ahead
    // of him, and the zero loss below shows that he never reached it.
    bait.x = -8.5f;
    EXPECT_LT(Until([&] { return warden.x <= -5.5f; }), 5);
    // He was set down at 0 but goes home to 6.6, so his post doesn't depend on where the test put
    // him. The negative scale then shows that he has turned to face left again.
    Until([&] { return warden.GroundPoint() == Vec2{6.6f, 4.5f}; });
    play.Step(2);
    EXPECT_LT(warden.GetNode().scale.x, 0);
    EXPECT_EQ(Lost(bait), 0);

    Slay(warden);
    play.Wait(5);
    // The level's own type is still Boss here, yet this death takes him off the enemy list without
    // deciding the battle, and his body stays active.
    EXPECT_TRUE(warden.IsActive());
    EXPECT_TRUE(Game().enemyUnitList.empty());
    EXPECT_FALSE(Game().IsOver());
}

TEST_F(Bosses, TheWardensSlamReachesAheadAndHisBellowAllAroundOrHealsHim) {
    FightOn(NORMAL);
    BossL5& warden = BossAt<BossL5>(5, 6.6f);
    const Character& row = BossData::GetMinibossData(1);
    // From 6.6 the posts are 5.6 ahead, 2.4 behind and 8.6 ahead, so the slam must reach past the
    // first and stop short of the last.
    const UnitBase &ahead = Post(1), &behind = Post(9), &beyond = Post(-2);

    warden.OnActionEvent("MiniBoss_ATK2");
    play.Wait(0.1);
    EXPECT_NEAR(Lost(ahead), row.value_3[0] * warden.damage, 0.01);
    EXPECT_EQ(Lost(behind) + Lost(beyond), 0);

    constexpr int kBellows = 10;
    // With 1 health left, heals have room to add up without being cut off at the maximum.
    warden.health = 1;
    for (int i = 0; i < kBellows; ++i) warden.OnActionEvent("MiniBoss_ATKSkill1");
    const float blasts = Lost(behind) / (row.value_1[0] * warden.damage);
    const float heals = (warden.health - 1) / (row.value_2[0] * warden.healthMax);
    // Dividing each total by the size of one effect gives a count. The product is above zero only
    // if both effects occurred, and the sum is ten only if each bellow did one of the two: four
    // blasts need six heals.
    EXPECT_GT(blasts * heals, 0);
    EXPECT_NEAR(blasts + heals, kBellows, 0.01);
}

TEST_F(Bosses, TheHorrorSummonsEveryKindBeforeAnyAgainAndStopsAfterItsLastWave) {
    for (const auto& [mode, waves] : {std::pair{NORMAL, 4}, {HARD, 5}, {INSANE, 6}}) {
        FightOn(mode);
        BossOf<BossL10>(10);
        std::vector<std::string> kinds;
        for (play.Wait(14); !Living().empty(); play.Wait(8)) {
            std::set<std::string> wave;
            for (ChapterOneUnitBase* creature : Living()) wave.insert(creature->GetNode().name);
            // These come from the Unit5C1 creature and not from the boss, so they don't count as a
            // wave of his. If nothing else is alive, he has stopped summoning.
            wave.erase("Unit6C1");
            if (wave.empty()) break;
            kinds.insert(kinds.end(), wave.begin(), wave.end());
            while (!Living().empty()) Slay(*Living().front());
        }
        // A set holds a name once, so many creatures of one kind add one entry. The total equals
        // the number of waves only if each wave brought a single kind.
        EXPECT_EQ(std::ssize(kinds), waves);
        // Five kinds exist to draw from: four waves show four kinds, while six waves show five and
        // repeat one.
        EXPECT_EQ(std::ssize(std::set(kinds.begin(), kinds.end())), std::min(waves, 5));
    }
}

TEST_F(Bosses, TheHorrorWithersByShareOfHealthAndItsDeathMidWaveWinsAndEndsTheBrood) {
    FightOn(HARD);
    BossL10& horror = BossOf<BossL10>(10);
    const Character& row = BossData::GetBossData(1);
    // The two posts stand 0.1 inside and 0.1 outside the withering's radius.
    const UnitBase& near = Post(horror.x - row.value_2[0] + 0.1f, horror.z);
    const UnitBase& far = Post(horror.x - row.value_2[0] - 0.1f, horror.z);
    Until([&] { return Lost(near) > 0; });
    play.Wait(2.5);
    // One loss has happened when the wait begins and two more fall within it, each a share of the
    // post's full health.
    EXPECT_NEAR(Lost(near), 3 * kSturdy * row.value_3[1], 0.1);
    EXPECT_EQ(Lost(far), 0);

    Until([] { return Living().size() >= 3; });
    Slay(horror);
    EXPECT_EQ(Game().gameResult(), GameResult::WIN);
    // Counts the dead as well as the living, so a summon after his death would show even though
    // the brood has died with him.
    const std::size_t summoned = InPlay<ChapterOneUnitBase>().size();
    play.Wait(2);
    EXPECT_EQ(InPlay<ChapterOneUnitBase>().size(), summoned);
    EXPECT_TRUE(Game().enemyUnitList.empty());
}

TEST_F(Bosses, TheHorrorSummonsNothingOnceTheBattleIsLost) {
    FightOn(NORMAL);
    // Defeat comes while the summoning clip is already running, so that clip too must bring
    // nothing.
    UntilClip(BossOf<BossL10>(10), "summon");
    Game().Lose();
    play.Wait(3);
    EXPECT_TRUE(InPlay<ChapterOneUnitBase>().empty());
}

TEST_F(Bosses, ThePirateLordShootsTheStatueAndEachSlashHitsABystanderOnce) {
    for (const auto& [mode, clip, share] : {std::tuple{HARD, "slash", 0.6f}, {INSANE, "great_slash", 1.0f}}) {
        FightOn(mode);
        Character& row = BossData::GetMinibossData(2);
        row.value_1 = {1};
        Post(5);
        const UnitBase &bystander = Post(3), &behind = Post(10);
        BossL15& captain = BossAt<BossL15>(15, 6.6f);
        for (int cast = 1; cast <= 2; ++cast) {
            UntilClip(captain, clip);
            // Losses are read when the clip is over, so a second hit from the same slash would be
            // included. They add up over the casts: after two slashes at share 0.6 the bystander
            // is down 1.2 times the row's value times his damage.
            Until([&] { return captain._skeleton->CurrentClip() != clip; });
            EXPECT_NEAR(Lost(*Game().playerGoal), cast * row.value_2[0] * captain.damage, 0.1);
            EXPECT_NEAR(Lost(bystander), cast * share * row.value_3[0] * captain.damage, 0.1);
        }
        EXPECT_EQ(Lost(behind) + Lost(captain), 0);
    }
}

TEST_F(Bosses, ThePirateLordsHugeSlashEndsWithHim) {
    FightOn(INSANE);
    BossL15& captain = BossAt<BossL15>(15, 6.6f);
    captain.OnActionEvent("ATK4");
    Slay(captain);
    // Placed after his death, where the great slash hits a bystander in the test above, so a loss
    // could come only from a slash that outlived him.
    const UnitBase& latecomer = Post(3);
    play.Wait(1);
    EXPECT_EQ(Lost(latecomer), 0);
}

TEST_F(Bosses, TheKingChargesOnHisClockBehindHisShieldAndHisBallStrikesTheStatueOnce) {
    FightOn(NORMAL);
    BossL20& king = BossAt<BossL20>(20, 6.8f);
    const Character& row = BossData::GetBossData(2);
    for (int charge = 1; charge <= 2; ++charge) {
        // Until returns the seconds it waited, which gives the pause before a charge here and the
        // length of the shield below.
        EXPECT_NEAR(Until([&] { return king.IsShielded(); }), row.value_2[1], 0.1);
        // Nothing is lost at the first charge; at the second, exactly one ball's worth, so the
        // first ball struck once.
        EXPECT_NEAR(Lost(*Game().playerGoal), (charge - 1) * row.value_3[0] * king.damage, 0.1);
        EXPECT_EQ(InPlay<EnergyBall>().size(), 1);
        // One point short of what the shield can take. It holds, and it holds again in the second
        // round, so each charge brings a full shield.
        Strike(king, row.value_1[0] * king.healthMax - 1);
        EXPECT_NEAR(Until([&] { return !king.IsShielded(); }), row.value_2[0], 0.1);
    }
    EXPECT_EQ(Lost(king), 0);
}

TEST_F(Bosses, BreakingTheKingsShieldSpoilsTheBallAndOnInsaneSlaysTheWounded) {
    for (const STORYMODE mode : {HARD, INSANE}) {
        FightOn(mode);
        BossL20& king = BossAt<BossL20>(20, 6.8f);
        Until([&] { return king.IsShielded(); });
        UnitBase &wounded = Post(5), &hale = Post(8);
        wounded.health = kSturdy / 10;
        // The blow equals the king's whole health, yet it breaks the shield and none of the excess
        // gets through to him.
        Slay(king);
        EXPECT_FALSE(king.IsShielded());
        EXPECT_EQ(Lost(king), 0);
        EXPECT_EQ(wounded.live, mode == HARD);
        EXPECT_NEAR(Lost(hale), mode == HARD ? 0 : BossData::GetBossData(2).value_3[1] * king.damage, 0.1);
        // Long enough for a ball that survived the break to reach the statue.
        play.Wait(10);
        EXPECT_EQ(Lost(*Game().playerGoal), 0);
        EXPECT_TRUE(InPlay<EnergyBall>().empty());
    }
}

TEST_F(Bosses, TheKingsDeathWinsOnlyWhereThereIsNoStatueToTopple) {
    for (const std::string_view type : {"Boss", "Normal"}) {
        // Set before the battle starts, replacing the type that BossArena chose.
        level.levelType = type;
        FightOn(NORMAL);
        Slay(BossOf<BossL20>(20));
        EXPECT_EQ(Game().gameResult(), type == LevelType::kBoss ? GameResult::WIN : GameResult::NONE);
    }
}

}  // namespace
}  // namespace game
