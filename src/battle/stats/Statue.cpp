/*
 * Works out the statue's health and income from the base values of its table row, the level and
 * the talents. The player's figures are computed on each call from the current upgrade level and
 * equipped talents, the opponent's from PvpLevelData, where a missing opponent counts as level 0
 * without talents.
 */
#include "battle/stats/Statue.h"

#include "battle/stats/CharacterData.h"
#include "battle/stats/Player.h"
#include "online/pvp/PvpLevelData.h"
#include "progression/upgrades/UnitUpgrade.h"

namespace game {
namespace {

constexpr int kLevelsPerGold = 10;

int StatueLevel() {
    return UnitUpgrade::Instance().StatueLevels();
}

// The statue shares its talent slots with its archers.
float TalentSum(TalentEffect effect) {
    float sum = 0;
    for (const TalentData* talent : CharacterData::Instance().GetData(UnitType::BASE_ARCHER).EquippedTalents()) {
        for (float value : talent->ValuesOf(effect)) sum += value;
    }
    return sum;
}

int OpponentLevel() {
    const auto& opponent = PvpLevelData::Instance().pvpOpponentData;
    return opponent ? opponent->stastueConquerLevel : 0;
}

// An opponent's statue talents add plain amounts, not percents.
int OpponentTalent(TalentEffect effect) {
    const auto& opponent = PvpLevelData::Instance().pvpOpponentData;
    return opponent ? RoundToInt(opponent->GetUnitValueTalentByUnitType(UnitType::GOAL, effect)) : 0;
}

}  // namespace

Statue::Statue(const Character& row) : base_hp(row.BASEHP()), base_gold_psec(TruncateToInt(row.value_1.front())) {}

int Statue::TrueHP() const {
    return TruncateToInt(HpAt(StatueLevel()));
}

int Statue::BonusHP() const {
    // The percentage applies to health already cut to a whole number, and the result is cut again:
    // 15 percent of 1050 gives 157.
    return TruncateToInt(TalentSum(TalentEffect::HP) * static_cast<float>(TrueHP()) / 100);
}

int Statue::NextHP() const {
    return TruncateToInt(HpAt(StatueLevel() + 1));
}

int Statue::GoldPerSec() const {
    return RoundToInt(BonusGoldPerSec() + static_cast<float>(TrueGoldPerSec()) + CharacterData::Instance().BonusGold());
}

int Statue::TrueGoldPerSec() const {
    // Whole-number division gives the first extra gold at level 9, as (9 + 1) / 10 = 1.
    return base_gold_psec + (StatueLevel() + 1) / kLevelsPerGold;
}

float Statue::BonusGoldPerSec() const {
    return TalentSum(TalentEffect::EXTRAGOLD);
}

int Statue::GoldPer10Level() const {
    // The next level's income uses level + 2 in the same division, so it rises when that is a
    // multiple of ten: at level 8, from 9 / 10 = 0 to 10 / 10 = 1.
    return (StatueLevel() + 2) % kLevelsPerGold == 0 ? 1 : 0;
}

int Statue::PvpHp() const {
    return RoundToInt(HpAt(OpponentLevel())) + OpponentTalent(TalentEffect::HP);
}

float Statue::PvpGoldPerSec() const {
    const int levelGold = OpponentLevel() / kLevelsPerGold;  // a whole gold for every ten levels
    return static_cast<float>(OpponentTalent(TalentEffect::EXTRAGOLD) + base_gold_psec + levelGold);
}

float Statue::HpAt(int level) const {
    const auto base = static_cast<float>(base_hp);
    // Each level adds a tenth of the base, without compounding: 1000 at level 5 gives 1500.
    return base * 0.1f * static_cast<float>(level) + base;
}

}  // namespace game
