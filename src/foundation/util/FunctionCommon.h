#pragma once

#include <functional>
#include <iterator>
#include <stdexcept>
#include <utility>
#include <vector>

#include "foundation/Prelude.h"

namespace game::FunctionCommon {

// One element, each with the same chance. The list must not be empty.
template <class List>
auto Random(const List& list) {
    if (std::empty(list)) throw std::out_of_range("Nothing to draw from");
    return *std::next(std::begin(list), RandomInt(0, static_cast<int>(std::size(list))));
}

// An index, with chances in proportion to the weights.
int LoadRandomByWeight(const std::vector<float>& weights);

// Calls `onDone` after some game time, unless `owner` is gone by then.
inline Task DelayTime(const Owner& owner, float seconds, Action onDone) {
    return Delay(owner, seconds, std::move(onDone));
}

// Counts evenly from `startValue` to `endValue`, on real time, for as long as `owner` lives.
Task ChangeValueInt(const Owner& owner, int startValue, int endValue, float seconds, std::function<void(int)> onUpdate,
                    Action onComplete = {});

// The last second of that day.
DateTime EndOfDay(DateTime time);

}  // namespace game::FunctionCommon

namespace game::Tolvu {

template <class List>
void Swap(List& list, int i, int j) {
    std::swap(list[i], list[j]);
}

template <class List>
void Shuffle(List& list) {
    const int count = static_cast<int>(std::size(list));
    for (int i = 0; i < count; ++i) Swap(list, i, RandomInt(i, count));
}

}  // namespace game::Tolvu
