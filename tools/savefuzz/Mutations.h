#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/storage/Settings.h"
#include "foundation/Prelude.h"

namespace game {

// One saved key written with a value that is well formed for its kind but extreme, and how it was made.
struct Edit {
    std::string key;
    Settings::Value value;
    std::string how;
};

// A key and the value that a player some way into the game keeps there, which the edits start from.
struct Sample {
    std::string key;
    Settings::Value value;
};

// The edits of one case: one key most of the time, a few at once otherwise. The same samples, seed and case give
// the same edits.
std::vector<Edit> MakeCase(const std::vector<Sample>& samples, std::uint64_t seed, int index);

// A value as a line of a report: long texts are cut, with their length.
std::string Describe(const Settings::Value& value);

}  // namespace game
