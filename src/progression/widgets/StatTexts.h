#pragma once

#include <string>
#include <string_view>

#include "units/UnitType.h"

// The pieces that the stat lines of the progression screens are made of.
namespace game {

// "Health: 120", by the key of the stat's name.
std::string StatText(std::string_view nameKey, int value);
std::string StatText(std::string_view nameKey, std::string_view value);

// A miner's attack is the rate at which it mines.
std::string_view AttackKey(UnitType type);

// A change for the better, and for the worse.
std::string Green(std::string_view text);
std::string Red(std::string_view text);

// A value with whatever decimals it has.
std::string Unrounded(float value);

std::string LevelText(int shownLevel);
std::string IncomeText();
std::string UnitTitle(UnitType type, UnitSkin skin);

// The face of a button that buys an upgrade.
std::string UpgradePriceText(int gold);

}  // namespace game
