/*
 * Gives skins their combat effects, which act when the wearer hits a target or is itself hurt.
 * MakeSkinSystem picks the effect for a skin. Each effect first passes a shared test of immunity
 * and chance, then sets a status, pays gold, heals or revives.
 */
#include "progression/skins/SkinSystemBase.h"

#include "battle/army/Army.h"
#include "battle_ui/effects/EffectManager.h"
#include "units/status/Statuses.h"
#include "units/status/UnitStatus.h"

namespace game {
namespace {

template <class Effect, class... Args>
void Afflict(UnitBase& unit, Args... arguments) {
    // A unit without a status holder is skipped, and the effect object is not even made.
    if (unit.unitStatus) unit.unitStatus->Set(std::make_shared<Effect>(unit, arguments...), true);
}

class Diamond : public SkinSystemBase {
public:
    // The arguments are the chance in percent and the worn skin that makes a target immune: here
    // 6, and none against BONE.
    Diamond() : SkinSystemBase(6, UnitSkin::BONE) {}
    void Attack(UnitBase& target, float /*damage*/) override {
        // Bosses are spared STUN here and FREEZE in Ice, but POISON and IGNITE do reach them.
        if (IsSuitableTarget(target) && !target.IsBossType()) Afflict<STUN>(target);
    }
};

class Leaf : public SkinSystemBase {
public:
    Leaf() : SkinSystemBase(10, UnitSkin::STONE) {}
    void Attack(UnitBase& target, float /*damage*/) override {
        if (IsSuitableTarget(target)) Afflict<POISON>(target);
    }
};

class Ice : public SkinSystemBase {
public:
    Ice() : SkinSystemBase(10, UnitSkin::FIRE) {}
    void Attack(UnitBase& target, float /*damage*/) override {
        if (IsSuitableTarget(target) && !target.IsBossType()) Afflict<FREEZE>(target);
    }
};

class Fire : public SkinSystemBase {
public:
    Fire() : SkinSystemBase(10, UnitSkin::ICE) {}
    void Attack(UnitBase& target, float damage) override {
        // The damage of the hit is handed on to the status, unlike in the other afflictions.
        if (IsSuitableTarget(target)) Afflict<IGNITE>(target, damage);
    }
};

// Takes a bounty for every kill.
class LostTribe : public SkinSystemBase {
public:
    LostTribe() : SkinSystemBase(100) {}
    void Attack(UnitBase& target, float /*damage*/) override {
        // Attack has to run after the hit has lowered health but while the victim still counts as
        // live, or no bounty is paid. The gold goes to the army opposite the victim.
        if (IsSuitableTarget(target) && target.health <= 0) Army::Of(!target.IsEnemy()).AddGold(unitValue(target.type));
    }

private:
    static float unitValue(UnitType victim) {
        switch (victim) {
            case UnitType::MINER: return 100;
            case UnitType::MINION:
            case UnitType::SWORD: return 20;
            case UnitType::ARCHER: return 30;
            case UnitType::SPEAR: return 40;
            case UnitType::MAGE: return 50;
            case UnitType::GIANT: return 60;
            default: return 0;
        }
    }
};

// When badly hurt, drinks half of what it deals to its own kind.
class ChaosLegion : public SkinSystemBase {
public:
    explicit ChaosLegion(UnitBase* wearer) : SkinSystemBase(100), owner(wearer) {}
    void Attack(UnitBase& target, float damage) override {
        // The wearer is null when the skin is made for a preview, so it is checked before use.
        if (!IsSuitableTarget(target) || !owner || !owner->IsStanding()) return;
        // With a healthMax of 200 the wearer heals at 59 health but not at 61. A hit of 40 then
        // gives back 20.
        if (owner->health > owner->healthMax * kLowShare || target.type != owner->type) return;
        owner->Heal(damage / 2);
        owner->ShowNumber(damage / 2, EffectManager::Instance().healColor);
    }

private:
    static constexpr float kLowShare = 0.3f;

    // Borrowed, not owned: the wearer has to outlive this object.
    UnitBase* owner;
};

// Rises once from the blow that would have killed it.
class RisingTomb : public SkinSystemBase {
public:
    RisingTomb() : SkinSystemBase(100) {}
    void Damaged(UnitBase& owner) override {
        // Damaged must be called once the blow has been taken off health, since anything above 0
        // counts as survived.
        if (!IsSuitableOwner(owner) || owner.health > 0 || !canActive) return;
        // The flag belongs to this object, so the one revival lasts as long as the object does.
        canActive = false;
        owner.health = owner.healthMax;
        Afflict<TRANSFORM>(owner);
    }

private:
    bool canActive = true;
};

}  // namespace

bool SkinSystemBase::IsSuitableTarget(const UnitBase& unit) const {
    // A unit that is no longer live is turned down before any chance is rolled.
    return unit.live && IsSuitableOwner(unit);
}

bool SkinSystemBase::IsSuitableOwner(const UnitBase& unit) const {
    const bool immune = unit.type == UnitType::GOAL || (skinCounter != UnitSkin::NONE && unit.unitSkin == skinCounter);
    // Each call rolls anew, so an effect should ask only once per hit. A probability of 6 passes
    // on rolls 1 to 6; GOAL and wearers of the counter skin fail without a roll.
    return !immune && RandomInt(1, 101) <= probability;
}

std::unique_ptr<SkinSystemBase> MakeSkinSystem(UnitSkin skin, UnitBase* owner) {
    switch (skin) {
        case UnitSkin::DIAMOND: return std::make_unique<Diamond>();
        case UnitSkin::LEAF: return std::make_unique<Leaf>();
        case UnitSkin::ICE: return std::make_unique<Ice>();
        case UnitSkin::FIRE: return std::make_unique<Fire>();
        case UnitSkin::LOSTTRIBE: return std::make_unique<LostTribe>();
        case UnitSkin::CHAOSLEGION: return std::make_unique<ChaosLegion>(owner);
        case UnitSkin::RISINGTOMB: return std::make_unique<RisingTomb>();
        // Skins without an effect here get the plain base object, so the result is never null.
        default: return std::make_unique<SkinSystemBase>();
    }
}

}  // namespace game
