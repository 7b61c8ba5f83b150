#pragma once

#include <cstdint>
#include <random>

namespace engine {

// A seeded source of numbers that gives the same sequence on every machine.
class Random {
public:
    explicit Random(std::uint32_t seed = 1) : generator_(seed) {}

    // From `low` up to but not including `high`; `low` when the range is empty.
    int Int(int low, int high) {
        if (high <= low) return low;
        const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
        return static_cast<int>(low + static_cast<std::int64_t>(generator_() * span >> 32));
    }

    // Both ends are included.
    float Float(float low, float high) {
        const double share = static_cast<double>(generator_()) / std::mt19937::max();
        return static_cast<float>(low + (double{high} - low) * share);
    }

private:
    std::mt19937 generator_;
};

}  // namespace engine
