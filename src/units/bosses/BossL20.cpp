/*
 * Adds a repeating charge to a walking boss. ChargingCooldown waits and switches to the CHARGE
 * act, Animate hands that to Charge, and Charge raises the shield and starts Charging, which
 * throws the ball when its time is up. A broken shield ends the charge early. Both endings meet in
 * EndCharge, which starts the next cooldown, and isActiveShield decides whether a blow lands on
 * the shield or on his health.
 */
#include "units/bosses/BossL20.h"

#include "battle/GameManager.h"
#include "battle/camera/CameraShake.h"
#include "battle/stats/BossData.h"
#include "battle/stats/Character.h"
#include "battle/statue/Goal.h"
#include "foundation/sound/SoundManager.h"
#include "units/bosses/EnergyBall.h"

namespace game {
namespace {

constexpr Vec2 kBallOffset{0.4f, 4.6f};
constexpr float kRecoverySeconds = 2;
constexpr float kFootAhead = 0.2f;
constexpr float kFootstepSeconds = 2;

// These must be heard wherever the player is looking, and must not cut each other short.
void Announce(std::string_view sound) {
    SoundManager::Instance().PlaySfxRewind(sound);
}

}  // namespace

void BossL20::Configure(const Config& fields) {
    WalkingBoss::Configure(fields);
    fields.Read("attack", attack);
    fields.Read("footstep", footstep);
    fields.Read("activeShield", activeShield);
    fields.Read("breakShield", breakShield);
    fields.Read("chargeEnergy", chargeEnergy);
    fields.Read("fireEnergyBall", fireEnergyBall);
    fields.Read("energyWave", energyWave);
    fields.Read("energyBall", energyBall);
    fields.Read("footstepFx", footstepFx);
    fields.Read("breakFx", breakFx);
    fields.Read("waveFx", waveFx);
    fields.Read("chargeAnimation1", chargeAnimation1);
}

void BossL20::Spawn(const SpawnArgs& args) {
    EnterOnFoot(BossData::GetBossData(2), args);
    StartRoutine(ChargingCooldown());
}

BossL20::SkillData BossL20::Skill() const {
    // Shield strength is a share of full health and the two damages are multiples of his own: 0.2
    // with a healthMax of 5000 gives a shield of 1000.
    return {.shieldStrength = baseStat->value_1[0] * healthMax,
            .chargeTime = baseStat->value_2[0],
            .chargeCooldown = EntryOf(baseStat->value_2, 1),
            .ballDamage = baseStat->value_3[0] * damage,
            .waveDamage = EntryOf(baseStat->value_3, 1) * damage,
            .executeThreshold = baseStat->value_4[0]};
}

void BossL20::UpdateUnitBehaviour() {
    // While he charges, the whole walking behaviour is skipped, its stun check included, so he
    // neither moves nor starts a swing.
    if (currentAnimation != Act::CHARGE) WalkingBoss::UpdateUnitBehaviour();
}

void BossL20::Animate(Act act, Action onComplete) {
    if (act == Act::ATTACK) return PlayAttack(GetRandomAction(_animAction), std::move(onComplete));
    // The callback is dropped because no single clip ends this act. EndCharge does, after the
    // throw or the break.
    if (act == Act::CHARGE) return Charge();
    WalkingBoss::Animate(act, std::move(onComplete));
}

void BossL20::OnActionEvent(std::string_view event) {
    if (event == "ATK" || event == "ATK2") {
        PlaySound(attack);
        StrikeTarget();
    } else if (event == "Walk") {
        FootstepEffect();
    }
}

void BossL20::FootstepEffect() {
    PlaySound(footstep);
    CameraShake::Instance().Vibrate(0.2f, 0.06f);
    Despawn(engine::Spawn(footstepFx, GetNode().WorldPosition() + Vec2{kFootAhead * Facing(), 0}), kFootstepSeconds);
}

// Skins have no hold on him, and what is left of the blow that breaks his shield is lost.
void BossL20::Suffer(float blow, UnitBase& source) {
    if (!isActiveShield) {
        TakeBlow(blow, source);
        return;
    }
    // With 30 left, a blow softened to 50 brings the shield to -20 and breaks it.
    shield -= SoftenBlow(blow, source);
    if (shield <= 0) BreakShield();
}

// Where the enemy has no statue, he is what there is to defeat.
void BossL20::Kill(UnitBase* source, bool knock, bool withDivinePunishment) {
    // Without this check a second call on a dead boss would report the win again.
    if (!live) return;
    WalkingBoss::Kill(source, knock, withDivinePunishment);
    if (GameManager& game = GameManager::Instance(); !game.enemyGoal) game.WinWhenDefeatFinalBoss();
}

void BossL20::StandDown() {
    WalkingBoss::StandDown();
    DismissBall();
    EnableShield(false);
}

// No charge begins before the player is in command.
Routine BossL20::ChargingCooldown() {
    // The cooldown runs before the wait for play, so time spent before play counts: with a
    // cooldown of 10 seconds and play starting at 15, he charges at 15.
    co_await Seconds(Skill().chargeCooldown);
    while (!GameManager::Instance().isPlaying()) co_await NextFrame();
    UpdateAnimation(Act::CHARGE);
}

void BossL20::Charge() {
    Announce(chargeEnergy);
    CreateShield();
    // He must be turned before Charging reads Facing() to place the ball.
    ResetScale();
    PlayOnce(chargeAnimation1.at(0), [this] { PlayLoop(chargeAnimation1.at(1)); });
    // The task is kept so that BreakShield can stop it.
    charge = StartRoutine(Charging(Skill().chargeTime));
}

Routine BossL20::Charging(float chargeTime) {
    const Vec2 overhead = GetNode().WorldPosition() + kBallOffset * Vec2{Facing(), 1};
    currentEnergyBall = engine::Spawn<EnergyBall>(energyBall, overhead);
    // The ball swells for the same time as the wait below, so it reaches full size as it is
    // thrown.
    currentEnergyBall->Init(*GameManager::Instance().playerGoal, *this, Skill().ballDamage, chargeTime);
    co_await Seconds(chargeTime);

    Announce(fireEnergyBall);
    if (currentEnergyBall) currentEnergyBall->Fire();
    // Once thrown, the ball is let go, so that a later DismissBall cannot make it fizzle in
    // flight.
    currentEnergyBall = nullptr;
    PlayOnce(chargeAnimation1.at(2), [this] { PlayLoop(_animIdle.at(0)); });
    EndCharge();
}

void BossL20::EndCharge() {
    // The shield drops at once, but currentAnimation stays CHARGE until the delay is over, which
    // keeps him rooted for 2 more seconds. The next cooldown already runs during them.
    EnableShield(false);
    StartRoutine(ChargingCooldown());
    Delay(kRecoverySeconds, [this] {
        target = nullptr;
        currentAnimation = Act::NONE;
    });
}

void BossL20::DismissBall() {
    if (currentEnergyBall) currentEnergyBall->Despawn();
    currentEnergyBall = nullptr;
}

void BossL20::CreateShield() {
    Announce(activeShield);
    // The strength is filled up again for each charge, and nothing carries over from the last one.
    shield = Skill().shieldStrength;
    EnableShield(true);
}

void BossL20::EnableShield(bool value) {
    isActiveShield = value;
    _skeleton->SetSkins(value ? Names{"Shield"} : Names{});
}

void BossL20::BreakShield() {
    Announce(breakShield);
    engine::Spawn(breakFx, bodyPivot->WorldPosition());
    // Charging has to stop first. Left running, it would go on to its own EndCharge and start a
    // second cooldown beside this one.
    charge.Stop();
    DismissBall();
    PlayLoop(_animIdle.at(0));
    EndCharge();
    if (mode == STORYMODE::INSANE) ReleaseEnergyWave();
}

void BossL20::ReleaseEnergyWave() {
    Announce(energyWave);
    engine::Spawn(waveFx, GetNode().WorldPosition());
    const SkillData skill = Skill();
    for (UnitBase* unit : EnemiesThat([this](const UnitBase& near) { return RangeToTarget(near) <= attackRange; })) {
        // The comparison is strict: at a threshold of 0.3, a unit with 29 of 100 health is killed
        // and one with 30 takes the wave's damage.
        if (unit->health / unit->healthMax < skill.executeThreshold) {
            unit->Kill(this, true, false);
        } else {
            unit->Hit(skill.waveDamage, *this, true, true, true);
        }
    }
}

}  // namespace game
