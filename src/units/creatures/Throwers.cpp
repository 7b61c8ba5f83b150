/*
 * Lets creatures attack with projectiles and keeps Unit5C1 supplied with allies. Strike launches
 * the configured projectile at the current target. Unit5C1 counts its living allies: SummonGroup
 * raises the count for each one it plants, Unit6C1::Kill lowers it through MyAllyDied, and at zero
 * a standing Unit5C1 starts another group.
 */
#include "units/creatures/Throwers.h"

#include "battle/GameManager.h"
#include "units/creatures/ThrownProjectiles.h"

namespace game {
namespace {

constexpr Vec2 kGroupSpread{1.2f, 2};  // along x and z
constexpr int kAllyLevel = -1;
constexpr float kMostSecondsBetweenAllies = 2;

}  // namespace

void Thrower::Configure(const Config& fields) {
    ChapterOneUnitBase::Configure(fields);
    fields.Read("projectile", projectile);
}

void Thrower::Strike() {
    PlaySound(attack);
    engine::Spawn<Unit4Projectile1>(projectile).Spawn(*this, *target, damage, x, y, z, GetNode().scale.x);
}

void Unit5C1::Configure(const Config& fields) {
    Thrower::Configure(fields);
    fields.Read("ally", ally);
    fields.Read("call", call);
    fields.Read("alliesNumber", alliesNumber);
}

void Unit5C1::MyAllyDied() {
    --alliesCounter;
    TrySummonMyAllies();
}

void Unit5C1::TrySummonMyAllies() {
    if (alliesCounter <= 0 && IsStanding()) StartRoutine(SummonGroup());
}

Routine Unit5C1::SummonGroup() {
    // Tested again after each wait, so a battle that ends midway stops the rest of the group.
    for (int i = 0; i < alliesNumber && !GameManager::Instance().IsOver(); ++i) {
        ++alliesCounter;
        const float allyX = RandomFloat(x - kGroupSpread.x, x + kGroupSpread.x);
        const float allyZ = RandomFloat(z - kGroupSpread.y, z + kGroupSpread.y);
        Summon(ally, {allyX, allyZ}, kAllyLevel).GetNode().Get<Unit6C1>().SetMaster(*this);
        PlaySound(call);
        co_await Seconds(RandomFloat(0, kMostSecondsBetweenAllies));
    }
}

void Unit6C1::Kill(UnitBase* source, bool knock, bool withDivinePunishment) {
    Unit1C1::Kill(source, knock, withDivinePunishment);
    // Emptying the handle first makes a death count once, even if Kill is called again.
    if (const Handle<Unit5C1> master = std::exchange(unitMaster, nullptr)) master->MyAllyDied();
}

}  // namespace game
