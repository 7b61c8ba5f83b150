#pragma once

#include <string>
#include <vector>

#include "battle/stats/TalentEffect.h"
#include "units/UnitType.h"

namespace game {

class Player;
class Row;
struct TalentData;

// One row of the unit table, and the formulas that turn it into the stats of a living unit: FINAL* for the player's,
// ENEMY* for the other side's. Nothing is cached, so every answer follows the player's progress at once.
class Character {
public:
    UnitType type = UnitType::OTHER;
    UnitSkin unitSkin = UnitSkin::NONE;  // the skin that the info popup showed last, which ENEMYPRICE goes by
    int id = 0;
    std::string name;
    int level_unlock = 0;  // the story level that must be cleared first
    float atk = 0;         // for the miner, gold mined per second
    float speed = 0;
    float speed_atk = 1;
    float delay_atk = 0;
    float range = 0;
    float range_see = 0;
    float heath = 0;
    int price = 0;
    int population = 0;

    // What these mean is up to each kind of unit. None is ever empty.
    std::vector<float> value_1{0}, value_2{0}, value_3{0}, value_4{0}, value_5{0}, value_6{0};

    std::vector<UnitType> counterUnit;    // victims that take double damage
    std::vector<UnitType> advantageUnit;  // victims that take half

    Character() = default;
    explicit Character(const Row& row);

    int BASEHP() const;

    // Whether the player has come far enough in the story to train this type.
    bool IsUnlocked() const;

    // The player's progress with this type. The stored level is one less than the level that is shown.
    int LEVEL() const;
    void SetLEVEL(int level) const;
    int GetTalent(int slot) const;
    void SetTalent(int slot, int talentId) const;
    std::vector<const TalentData*> EquippedTalents() const;
    UnitSkin EquippedSkin() const;

    // The sum of the equipped talents' values for a plain amount, each cut to a whole number.
    int TalentAmount(TalentEffect effect) const;

    float FINALDAMAGE() const { return DamageForCaculate() + TalentDamage() + TechnologyDamageBonus() + DamageSkin(); }
    float FINALHP() const { return HpForCalculate() + TalentHP() + TechnologyHealthBonus() + HpSkin(); }
    float FINALMOVESPEED() const { return speed + BonusMoveSpeed() + MoveSpeed_Skin(); }
    float FINALATTACKSPEED() const;
    int FINALPRICE() const;
    float FINALRECIEVEDDAMAGE() const;  // the share that is taken off every hit

    // The table's values at the player's level, without bonuses.
    float DamageForCaculate() const { return Levelled(atk, LEVEL()); }
    float HpForCalculate() const { return Levelled(heath, LEVEL()); }

    float TalentDamage() const;
    float TalentHP() const;
    float BonusMoveSpeed() const;
    float BonusATKSpeed() const;
    int BonusPrice() const;
    float TALENT_RECEIVEDDAMAGE() const;

    float TechnologyDamageBonus() const;
    float TechnologyHealthBonus() const;
    float TechnologyAttackSpeedBonus() const;
    float TechnologyPriceBonus() const;
    float TechnologyReceivedDamageBonus() const;

    float DamageSkin() const { return SkinBonus(EquippedSkin(), TalentEffect::ATK, DamageForCaculate()); }
    float HpSkin() const { return SkinBonus(EquippedSkin(), TalentEffect::HP, HpForCalculate()); }
    float MoveSpeed_Skin() const { return SkinBonus(EquippedSkin(), TalentEffect::MOVEMENTSPEED, speed); }
    float ATKSpeed_Skin() const { return SkinBonus(EquippedSkin(), TalentEffect::ATKSPEED, speed_atk); }
    float Price_Skin() const { return SkinBonus(EquippedSkin(), TalentEffect::TRAINCOST, price); }
    float ReceivedDamageSkinBonus() const;

    // What wearing `skin` adds to a player unit's stat of `base`.
    static float SkinBonus(UnitSkin skin, TalentEffect effect, float base);

    // The next level's values: without bonuses, and with them.
    float TRUEDAMAGE() const { return Levelled(atk, LEVEL() + 1); }
    float TRUEHP() const { return Levelled(heath, LEVEL() + 1); }
    float NextUpgradeDamage() const {
        return TRUEDAMAGE() + NextTalentDamage() + NextTechnologyDamageBonus() + NextDamageSkin();
    }
    float NextUpgradeHP() const { return TRUEHP() + NextTalentHP() + NextTechnologyHealthBonus() + NextHpSkin(); }

    float NextTalentDamage() const;
    float NextTalentHP() const;
    float NextTechnologyDamageBonus() const;
    float NextTechnologyHealthBonus() const;
    float NextDamageSkin() const { return SkinBonus(EquippedSkin(), TalentEffect::ATK, TRUEDAMAGE()); }
    float NextHpSkin() const { return SkinBonus(EquippedSkin(), TalentEffect::HP, TRUEHP()); }

    // In a conquer battle all of these come from the opponent. In other PvP, damage and health go by the arguments.
    float ENEMYDAMAGE(int level, UnitSkin skin) const;
    float ENEMYHP(int level, UnitSkin skin) const;
    float ENEMYMOVEMENTSPEED(UnitSkin skin) const;
    float ENEMYATTACKSPEED() const;
    float ENEMYRECEIVEDDAMAGE() const;
    int ENEMYPRICE() const;

    // An enemy's damage and health by level and skin alone, whatever the play context.
    float PlainEnemyDamage(int level, UnitSkin skin) const;
    float PlainEnemyHp(int level, UnitSkin skin) const;

    float PVPDAMAGE(const Player& player) const;
    float PVPHP(const Player& player) const;
    float PVPMOVEMENTSPEED(const Player& player) const;
    float PVPATTACKSPEED(const Player& player) const;
    float PVPRECEIVEDDAMAGE(const Player& player) const;
    int PVPPRICE(const Player& player) const;

private:
    static float Levelled(float base, int level) { return base * (static_cast<float>(level) * 0.1f + 1); }

    float PvpStat(const Player& player, TalentEffect effect, float base) const;
};

}  // namespace game
