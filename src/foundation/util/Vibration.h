#pragma once

namespace game::Vibration {

// Shakes the device, unless the player has switched that off.
void Vibrate(int milliseconds);

}  // namespace game::Vibration
