#pragma once

#include <string>

#include "battle/stats/TalentEffect.h"

namespace game {

class Character;
class UnitCard;
struct TalentData;

// The texts that rise from a figure, one after another, to say what a newly equipped talent adds.
namespace ValueDisplay {

// `unit` is the row that holds the talent's slot.
void Show(const TalentData& talent, const Character& unit, UnitCard& card);
std::string Describe(TalentEffect effect, float value, const Character& unit);

}  // namespace ValueDisplay
}  // namespace game
