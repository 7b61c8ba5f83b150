#pragma once

#include <set>
#include <string>

#include "playtest/Session.h"

namespace game {

struct MonkeyReport {
    int taps = 0;
    std::set<std::string> seen;  // scenes and popups
    bool stuck = false;          // nothing could be tapped for half a minute
};

// Plays like a toddler for `seconds`: taps, double taps and drags, mostly on controls. The session's seed decides
// where.
MonkeyReport RunMonkey(Session& session, double seconds);

}  // namespace game
