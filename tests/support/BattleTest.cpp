/*
 * Takes a test from saved progress to a running battle, where Enter() stops before the intro and
 * Fight() goes past it, and offers helpers that put units on the field, strike them and clear a
 * side.
 */
#include "support/BattleTest.h"

#include "foundation/player/PlayerData.h"

namespace game {

BattleTest::BattleTest() {
    Saved().SetInt(PlayerData::KEY_HIGHEST_LEVEL, 9);
    for (const char* lesson : {"TUTORIAL_GAMEPLAY", "TUTORIAL_RETREAT", "TUTORIAL_BOOSTER"}) Saved().SetInt(lesson, 1);
}

void BattleTest::Start() {
    GameTest::Start();
    started_ = true;
}

void BattleTest::Enter(PLAYER_STATUS status) {
    // Starting twice would restart the game and undo what a test prepared after its own Start().
    if (!started_) Start();
    EnterBattle(play, level, status);
}

void BattleTest::Fight(PLAYER_STATUS status) {
    Enter(status);
    PassIntro(play);
}

UnitBase& BattleTest::Place(UnitType type, bool isEnemy, float x, float z) {
    UnitBase& unit = *Game().SpawnUnit(type, isEnemy);
    unit.SetPosition(x, 0, z);
    return unit;
}

void BattleTest::Strike(UnitBase& victim, float damage) {
    victim.Hit(damage, *Game().UnitsOf(!victim.IsEnemy()).at(0), false, false, false);
}

void BattleTest::WipeOut(bool isEnemy) {
    for (UnitBase* unit : Battlefield::Units(Game().UnitsOf(isEnemy))) {
        // The player's statue is named as the killer whichever side falls.
        if (unit->type != UnitType::GOAL && unit->live) unit->Kill(Game().playerGoal, false, false);
    }
}

}  // namespace game
