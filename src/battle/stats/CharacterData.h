#pragma once

#include <vector>

#include "battle/stats/Character.h"
#include "battle/stats/Statue.h"
#include "foundation/Singleton.h"
#include "progression/technology/DataTechnology.h"

namespace game {

// The unit table, the statue's stats and the player's technologies.
class CharacterData : public SingletonComponent<CharacterData> {
public:
    std::vector<Character> Characters;  // a row's position is its UnitType
    std::vector<game::DataTechnology> lsDataTechnology;

    // A position that the table lacks is logged and gives a blank row.
    Character& GetData(UnitType type) { return GetBaseStat(ToInt(type)); }
    Character& GetBaseStat(int position);

    // The rows of one type in table order, counted from 0. Each chapter has a MINIBOSS row and a BOSS row.
    Character& GetNthOfType(UnitType type, int index);

    game::Statue& Statue() { return statue; }

    // Null for a kind that the list lacks, whose amount is then 0.
    game::DataTechnology* DataTechnology(TechnologyType kind);
    // The game's highest level for the kind, from the template; 0 for one that it lacks.
    int HighestTechnologyLevel(TechnologyType kind) const;
    int TechnologyAmount(TechnologyType kind);
    float TechnologyPercentOf(TechnologyType kind, float base);

    // What the technologies add to a gold reward, to a miner's bag, to its mining rate and to the statue's income.
    float PLayingGold(float gold) { return TechnologyPercentOf(TechnologyType::PlayingGoldTech, gold); }
    float GoldBagSize(float size) { return TechnologyPercentOf(TechnologyType::GoldBagSizeTech, size); }
    float MiningSpeed(float rate) { return TechnologyPercentOf(TechnologyType::MiningSpeedTech, rate); }
    float BonusGold() { return static_cast<float>(TechnologyAmount(TechnologyType::BonusGoldTech)); }

    int GetGoldForUpgradeTechnology() const;
    void SaveTechnologyData() const;
    void LoadDataTechnology();

    void Configure(const Config& fields) override;
    void OnCreate() override;

private:
    Character& Blank(int position);

    game::Statue statue;
    Character blank_;
    std::vector<game::DataTechnology> technologyKinds_;  // as the template gives them, each at level 0
};

}  // namespace game
