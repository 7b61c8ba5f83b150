/*
 * Passes a shake on to the device service unless the player data's LockVibrate reads 1.
 */
#include "foundation/util/Vibration.h"

#include "foundation/player/PlayerData.h"
#include "services/Device.h"

namespace game::Vibration {

void Vibrate(int milliseconds) {
    if (PlayerData::Instance().LockVibrate() != 1) The<services::Device>().Vibrate(milliseconds);
}

}  // namespace game::Vibration
