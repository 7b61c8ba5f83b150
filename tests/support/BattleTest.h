#pragma once

#include "battle/GameManager.h"
#include "battle/army/PlayerControl.h"
#include "battle/enemy/EnemyControl.h"
#include "battle/statue/Goal.h"
#include "playtest/Battles.h"
#include "support/GameTest.h"

namespace game {

// A battle on `level`, fought by a player who has cleared story level 9 and seen every lesson.
// Change `level` and the saved keys, then call Fight().
class BattleTest : public GameTest {
protected:
    BattleTest();

    // As GameTest::Start, for what has to be prepared in the running game before the battle.
    void Start();

    // Leaves the battle just set up, before its opening pan. The game is started first if it is not running.
    void Enter(PLAYER_STATUS status = PLAYER_STATUS::PLAYING_STORY);

    // Enters, and plays on until the player is in command.
    void Fight(PLAYER_STATUS status = PLAYER_STATUS::PLAYING_STORY);

    static GameManager& Game() { return GameManager::Instance(); }
    static PlayerControl& PlayerSide() { return PlayerControl::Instance(); }
    static EnemyControl& EnemySide() { return EnemyControl::Instance(); }

    // A new unit of that side, standing at (x, z).
    static UnitBase& Place(UnitType type, bool isEnemy, float x, float z = 5);

    // A blow from the other side, which needs a unit or a statue on the field.
    static void Strike(UnitBase& victim, float damage);

    // Kills everything of that side but its statue.
    static void WipeOut(bool isEnemy);

    Level level = QuietLevel();

private:
    bool started_ = false;
};

}  // namespace game
