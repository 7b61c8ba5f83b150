/*
 * Bobs the box with chained moves: one second up by 10, one second back to originY, and round
 * again until AnimIdle replaces the running move with one to the rest height.
 */
#include "home/tutorials/AnimBoxTuto.h"

namespace game {
namespace {

constexpr float kBobHeight = 10;
constexpr float kBobSeconds = 1;

}  // namespace

void AnimBoxTuto::Configure(const Config& fields) {
    fields.ReadOptional("originY", originY);
}

void AnimBoxTuto::AnimNotice() {
    MoveTo(originY + kBobHeight).Then([this] { MoveTo(originY).Then([this] { AnimNotice(); }); });
}

void AnimBoxTuto::AnimIdle() {
    MoveTo(originY);
}

Tween AnimBoxTuto::MoveTo(float y) {
    // Stops the former move so that two don't pull at the same height.
    tween.Stop();
    Tween move = Tween(*this, kBobSeconds).MoveYTo(GetNode(), y);
    tween = move;
    return move;
}

}  // namespace game
