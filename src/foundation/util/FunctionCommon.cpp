/*
 * Draws weighted random indexes, runs integer count-ups and finds the end of a day.
 */
#include "foundation/util/FunctionCommon.h"

#include <algorithm>
#include <numeric>

namespace game::FunctionCommon {

int LoadRandomByWeight(const std::vector<float>& weights) {
    if (weights.empty()) throw std::out_of_range("Nothing to draw from");
    std::vector<float> sums(weights.size());
    // Weights 1, 3 and 6 give the running sums 1, 4 and 10, so a draw of 3.5 lands on index 1. The
    // last sum is left out of the search below, which makes the last index the answer when no
    // earlier sum reaches the draw.
    std::partial_sum(weights.begin(), weights.end(), sums.begin());
    const float draw = RandomFloat(0, sums.back());
    const auto hit = std::find_if(sums.begin(), sums.end() - 1, [draw](float sum) { return sum >= draw; });
    return static_cast<int>(hit - sums.begin());
}

Task ChangeValueInt(const Owner& owner, int startValue, int endValue, float seconds, std::function<void(int)> onUpdate,
                    Action onComplete) {
    // The share is tweened rather than the value, which a float cannot hold exactly.
    auto count = [=, onUpdate = std::move(onUpdate)](float share) {
        // From 100 to 200, a share of 0.25 reports 125.
        Call(onUpdate, RoundToInt(std::lerp(double(startValue), double(endValue), double(share))));
    };
    return Tween(owner, seconds, Timing::Real).Eased(Ease::Linear).Value(0, 1, count).Then(std::move(onComplete));
}

DateTime EndOfDay(DateTime time) {
    return StartOfDay(time) + std::chrono::days(1) - std::chrono::seconds(1);
}

}  // namespace game::FunctionCommon
