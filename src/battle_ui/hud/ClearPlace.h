#pragma once

#include <optional>
#include <vector>

#include "foundation/Prelude.h"

namespace game {

// Where a panel stands clear of what the screen shows to be read: moved by `shift` from its home and drawn at `scale`
// of its size, about its own origin.
struct ClearPlace {
    Vec2 shift{0};
    float scale = 1;

    bool operator==(const ClearPlace&) const = default;
};

// What a panel keeps clear of, and where it may go. All on the canvas.
struct ClearRoom {
    std::vector<Rect> taken;  // what it must leave in sight, each already widened by the gap it keeps
    Rect screen;              // where a panel that leaves home must stay
    float smallest = 1;       // the least share of its size that it shrinks to
};

// The place nearest to home for the panel that is `home` at full size, with its origin at `origin`, now shifted by
// `now`: at home if that is clear; else, at each size from the full one down to the smallest, slid sideways along
// its home row, or else raised to rest above something that it would cover, and slid sideways there. None when no
// size finds room.
std::optional<ClearPlace> FindClearPlace(const Rect& home, Vec2 origin, const ClearRoom& room, Vec2 now);

}  // namespace game
