/*
 * Shows the player's power as a whole number and, on each update event, waits briefly and then
 * counts from the old value to the new one.
 */
#include "battle_ui/hud/PowerDisplay.h"

#include "foundation/analytics/GlobalEventManager.h"
#include "foundation/player/PlayerData.h"
#include "foundation/util/FunctionCommon.h"

namespace game {
namespace {

constexpr float kDelaySeconds = 0.3f;
constexpr float kCountSeconds = 0.7f;

int Power() {
    return RoundToInt(PlayerData::Instance().POWER());
}

}  // namespace

void PowerDisplay::OnCreate() {
    currentPower = Power();
    Show(currentPower);
    GlobalEventManager::Instance().UpdatePowerScoreEvent.Subscribe(*this, [this] { UpdatePowerScore(); });
}

void PowerDisplay::UpdatePowerScore() {
    tween.Stop();
    // The count starts from the last target, not from the number on screen: stopped at 120 on its
    // way from 100 to 150, it jumps to 150 and counts on from there.
    const int from = std::exchange(currentPower, Power());
    Show(from);
    const auto count = [this, from] {
        tween = FunctionCommon::ChangeValueInt(*this, from, currentPower, kCountSeconds,
                                               [this](int power) { Show(power); });
    };
    // The delay and the count share one task, so a single Stop cancels whichever is running.
    tween = Delay(kDelaySeconds, count, Timing::Real);
}

void PowerDisplay::Show(int power) const {
    SetText("", fmt::format("<sprite index=0>{}", power));
}

}  // namespace game
