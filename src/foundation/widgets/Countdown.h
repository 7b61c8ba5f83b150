#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "foundation/Prelude.h"
#include "foundation/util/Durations.h"

namespace game {

// Keeps a label counting down on the one-second tick.
class Countdown : public Component {
public:
    using Clock = std::function<std::chrono::seconds()>;
    using Wording = std::function<std::string(std::chrono::seconds left)>;

    // Shows `secondsLeft` on `label` now and at every tick, in place of any earlier countdown there. `onEnd` runs once,
    // at the first tick that finds no time left.
    static void Run(Node& label, Clock secondsLeft, Wording wording = FormatHours, Action onEnd = {});
    static void Stop(Node& label);

    // Counts to the midnight that ends the day it is made on, and stays at zero after it, so that a countdown to the
    // day's end runs out once however the clock moves on meanwhile. Set back to an earlier day, it counts to the end of
    // that day: it never reads more than a day.
    static Clock UntilEndOfToday();

private:
    void Tick();

    Clock secondsLeft_;
    Wording wording_;
    Action onEnd_;
};

}  // namespace game
