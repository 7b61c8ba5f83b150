/*
 * Swells a ball during the charge, then either flies it at the statue or shrinks it away. Init
 * comes first, as it sets the aim that Fire flies to and the swelling that both endings stop.
 */
#include "units/bosses/EnergyBall.h"

#include "battle/camera/CameraShake.h"
#include "engine/render/ParticleSystem.h"
#include "units/base/UnitBase.h"

namespace game {
namespace {

constexpr float kFirstSize = 0.2f;
constexpr float kFlightSeconds = 0.5f;
constexpr float kFizzleSeconds = 0.25f;
constexpr float kDismissSeconds = 5;

}  // namespace

void EnergyBall::Init(UnitBase& statue, UnitBase& ownerUnit, float blow, float chargeTime) {
    Aim(ownerUnit, statue, blow);
    // Just the sign is taken: an owner scaled to -1.3 gives -1.
    GetNode().scale.x = std::copysign(1.0f, ownerUnit.GetNode().scale.x);
    display->scale = Vec2{kFirstSize};
    swelling_ = Tween(*this, chargeTime).ScaleTo(*display, 1).Eased(Ease::Linear);
}

void EnergyBall::Fire() {
    StopGathering();
    Fly(kFlightSeconds);
}

void EnergyBall::Despawn() {
    // The swelling must stop first, or two tweens would pull at the same scale.
    StopGathering();
    Tween(*this, kFizzleSeconds).ScaleTo(*display, 0);
    engine::Despawn(GetNode(), kDismissSeconds);
}

void EnergyBall::OnHit() {
    CameraShake::Instance().Vibrate(0.4f, 0.04f);
    StatueShot::OnHit();
}

void EnergyBall::StopGathering() {
    swelling_.Stop();
    GetNode().Get<ParticleSystem>().Stop();
}

}  // namespace game
