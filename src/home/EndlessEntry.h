#pragma once

namespace game {

// The way into the endless ladder, from every button that offers it: the battle of the rung that the player has
// reached starts at once. Past the top rung there is nothing to play, and a notice says that more is coming.
// The buttons report their own taps.
void EnterEndless();

}  // namespace game
