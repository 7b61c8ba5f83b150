/*
 * Gives bosses their common entry, clips and death. Enter prepares the fields that a boss's own
 * Spawn builds on, and Kill takes the boss out of battle without starting the despawn countdown.
 */
#include "units/bosses/Boss.h"

#include "battle/GameManager.h"
#include "battle/levels/Level.h"
#include "battle/stats/Character.h"
#include "foundation/sound/SoundManager.h"

namespace game {

void Boss::Configure(const Config& fields) {
    Monster::Configure(fields);
    fields.Read("roar", roar);
    fields.Read("death", death);
}

void Boss::Enter(const Character& row, const SpawnArgs& args) {
    Awaken(row, args.level);
    mode = GameManager::Instance().level->mode;
    // Keeps UnitBase::OnUpdate from applying the army's retreat order to it.
    isBossType = true;
    walkSpeed = row.ENEMYMOVEMENTSPEED(UnitSkin::NONE);
    interceptRange = row.range_see;
    attackSpeed = row.FINALATTACKSPEED();
    SetScale(1);
    SetPosition(args.px, args.py, args.pz);
}

void Boss::Kill(UnitBase* /*source*/, bool /*knock*/, bool /*withDivinePunishment*/) {
    if (!live) return;
    LeaveBattle();
    // Its routines end before the death clip starts, so they cannot act for a dead boss.
    StandDown();
    UpdateAnimation(Act::DEAD);
}

void Boss::Animate(Act act, Action /*onComplete*/) {
    if (act == Act::IDLE) PlayLoop(_animIdle.at(0));
    if (act == Act::MOVE) PlayLoop(_animWalk.at(0));
    if (act == Act::DEAD) {
        SoundManager::Instance().PlaySfxRewind(death);
        PlayOnce(_animDead.at(0));
    }
}

float Boss::EntryOf(const std::vector<float>& values, int index) {
    // For {10, 20}, index 1 and index 5 both give 20. The list must not be empty.
    return index < std::ssize(values) ? values[index] : values.back();
}

}  // namespace game
