#pragma once

#include <functional>
#include <string>

#include "foundation/Prelude.h"

namespace game {

// "01:02:03", with as many hours as there are, and "02:03". Time that has run out reads as zero.
std::string HoursMinutesSeconds(int seconds);
std::string MinutesSeconds(int seconds);

// Keeps a label counting down on the one-second tick.
class Countdown : public Component {
public:
    using Clock = std::function<int()>;
    using Wording = std::function<std::string(int seconds)>;

    // Shows `secondsLeft` on `label` now and at every tick, in place of any earlier countdown there. `onEnd` runs once,
    // at the first tick that finds no time left.
    static void Run(Node& label, Clock secondsLeft, Wording wording = HoursMinutesSeconds, Action onEnd = {});
    static void Stop(Node& label);

private:
    void Tick();

    Clock secondsLeft_;
    Wording wording_;
    Action onEnd_;
};

}  // namespace game
