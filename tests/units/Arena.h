#pragma once

#include "support/BattleTest.h"
#include "units/status/Statuses.h"
#include "units/status/UnitStatus.h"

namespace game {

// A quiet battle with ways to stage a fight in it.
class Arena : public BattleTest {
protected:
    using enum UnitType;

    static constexpr bool kPlayer = false;
    static constexpr bool kEnemy = true;
    static constexpr float kSturdy = 10000;

    // A sturdy unit that stands there and does nothing.
    static UnitBase& Dummy(UnitType type, bool isEnemy, float x, float z = 5) {
        return Still(Place(type, isEnemy, x, z));
    }

    static UnitBase& EnemyIn(UnitSkin skin, UnitType type = SWORD) {
        return Still(*Game().SpawnUnitWithCustomPosition(type, kEnemy, 0, skin, false));
    }

    static float Lost(const UnitBase& unit) { return unit.healthMax - unit.health; }

    template <class Effect, class... Args>
    static void Afflict(UnitBase& unit, Args... arguments) {
        unit.unitStatus->Set(std::make_shared<Effect>(unit, arguments...), true);
    }

    // What is in use of that class, anywhere in the scene.
    template <class T>
    static std::vector<T*> InPlay() {
        std::vector<T*> found = World::Current().Scene().FindAll<T>();
        std::erase_if(found, [](const T* each) { return !each->IsActive(); });
        return found;
    }

    // Kills the unit and spawns the very same object again.
    void Recycle(UnitBase& unit, UnitSkin skin = UnitSkin::NONE) {
        const float x = unit.x;
        unit.Kill(nullptr, false, false);
        play.Wait(UnitBase::DESPAWN_AFTER + 0.1);
        ASSERT_EQ(Game().SpawnUnitWithCustomPosition(unit.type, unit.IsEnemy(), 0, skin, false), &unit);
        unit.SetPosition(x, 0, 5);
    }

    double Until(const std::function<bool()>& condition, double limit = 30) {
        return play.Until(condition, "the fight to take its course", limit);
    }

private:
    static UnitBase& Still(UnitBase& unit) {
        unit.state = UnitState::CHEER;
        unit.health = unit.healthMax = kSturdy;
        return unit;
    }
};

}  // namespace game
