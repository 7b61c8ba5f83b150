#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "progression/technology/DataTechnology.h"

namespace game {

// What is fixed about one technology.
struct TechnologyKind {
    int weight;  // its chance in a roll, in percent
    int amountPerLevel;
    std::string_view bonusPattern;
    std::string_view nameKey;
    std::string_view descriptionKey;
};

// The lottery by which technologies improve.
namespace Research {

const TechnologyKind& KindOf(TechnologyType type);
std::string Icon(TechnologyType type);

// The technology's name and, once it has a level, its bonus.
std::string Caption(TechnologyType type);

// The technology that a number from 0 to 99 stands for.
TechnologyType Drawn(int number);

bool CanImproveAny();

// Gives one level to a random technology that is below its maximum, and saves. Nothing when there is none.
std::optional<TechnologyType> RandomReward();

}  // namespace Research
}  // namespace game
