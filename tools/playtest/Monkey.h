#pragma once

#include <set>
#include <string>

#include "playtest/Playthrough.h"

namespace game {

struct MonkeyReport {
    int taps = 0;
    std::set<std::string> seen;  // scenes and popups
    bool stuck = false;          // nothing could be tapped for half a minute
};

// Plays like a toddler for `seconds`: taps, double taps and drags, mostly on controls. The playthrough's seed decides
// where.
MonkeyReport RunMonkey(Playthrough& play, double seconds);

}  // namespace game
