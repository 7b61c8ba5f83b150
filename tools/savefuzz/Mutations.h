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

// The cases of a run. The sweep comes first, in a fixed order: every key, one at a time, with every extreme of its
// kind (its numbers pushed to 0, -1, INT_MIN, INT_MAX and 10^12, its lists emptied, swollen to 5,000 or given a
// repeated entry, its names unknown, another key's value). The cases after the sweep write a few keys at once, each
// with one of its extremes, drawn from the seed. The same samples, keys, seed and index give the same edits.
class Cases {
public:
    // The cases of these keys alone, or of every key that has a sample when none are given.
    Cases(const std::vector<Sample>& samples, const std::vector<std::string>& keys);

    int SweepSize() const { return static_cast<int>(sweep_.size()); }
    int KeyCount() const { return static_cast<int>(byKey_.size()); }
    std::vector<Edit> Case(std::uint64_t seed, int index) const;

private:
    std::vector<std::vector<Edit>> byKey_;
    std::vector<Edit> sweep_;
};

// A value as a line of a report: long texts are cut, with their length.
std::string Describe(const Settings::Value& value);

}  // namespace game
