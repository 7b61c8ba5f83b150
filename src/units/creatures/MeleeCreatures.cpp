/*
 * Fills in the attack hooks of ChapterOneUnitBase: OnAttackStarted plays a sound or resets the
 * meal, Strike lands the blow at the clip's event, and OnAttackEnded chooses between digesting and
 * idling.
 */
#include "units/creatures/MeleeCreatures.h"

namespace game {
namespace {

constexpr int kLashesPerKnock = 6;

}  // namespace

// They come in dozens, so only every other one is heard.
void Unit1C1::OnAttackStarted() {
    if (World::Current().cosmetic.Int(0, 2) == 0) PlaySound(attack);
}

void Unit2C1::Strike() {
    PlaySound(attack);
    const auto isSwept = [this](const UnitBase& unit) {
        // Positive scale.x faces left: from x 5, a unit at 3 gives -2 and is in front. One at the
        // same x counts too.
        const bool inFront = (unit.x - x) * GetNode().scale.x <= 0;
        return inFront && RangeToTarget(unit) <= attackRange;
    };
    for (UnitBase* unit : EnemiesThat(isSwept))
        unit->Hit(damage, *this, RandomInt(0, kLashesPerKnock) == 0, true, true);
}

void Unit3C1::Configure(const Config& fields) {
    ChapterOneUnitBase::Configure(fields);
    fields.Read("reloadAttackTime", reloadAttackTime);
}

void Unit3C1::OnAttackStarted() {
    hasEaten_ = false;
    PlaySound(attack);
}

void Unit3C1::Strike() {
    UnitBase& meal = *target;
    if (!meal.live) return;
    meal.Kill(this, false, false);
    Despawn(meal.GetNode());
    hasEaten_ = true;
}

void Unit3C1::OnAttackEnded() {
    // The base version is not called, so currentAnimation stays ATTACK and IsBusy holds off new
    // attacks until the digestion ends in IDLE.
    if (hasEaten_) {
        StartRoutine(Digest());
    } else {
        UpdateAnimation(Act::IDLE);
    }
}

Routine Unit3C1::Digest() {
    PlayLoop(_animAction.at(1));
    co_await Seconds(reloadAttackTime);
    if (IsStanding()) PlayOnce(_animAction.at(2), [this] { UpdateAnimation(Act::IDLE); });
}

}  // namespace game
