/*
 * Takes a creature from planting to despawning. Summon spawns it hidden, and after a delay Sprout
 * plays the summoning clip, whose end sets hasSprouted_. Until then IsBusy holds OnUpdate back;
 * afterwards OnUpdate picks a target, turns to it and asks for the attack clip. That clip's "ATK"
 * event calls Strike, which subclasses supply, and its end calls OnAttackEnded. Kill reports to
 * the boss, if one is set, and starts the death clip, whose end leads to the despawn.
 */
#include "units/creatures/ChapterOneUnitBase.h"

#include "battle/GameManager.h"
#include "battle/stats/CharacterData.h"
#include "battle_ui/effects/StatusOrder.h"
#include "units/bosses/BossL10.h"

namespace game {
namespace {

constexpr float kSecondsUnderground = 0.5f;
constexpr int kDeathPriority = 1;

}  // namespace

ChapterOneUnitBase& ChapterOneUnitBase::Summon(std::string_view creature, Vec2 spot, int level) {
    auto& summoned = engine::Spawn<ChapterOneUnitBase>(creature);
    summoned.Spawn({.px = spot.x, .pz = spot.y, .enemy = true, .level = level});
    GameManager::Instance().enemyUnitList.push_back(&summoned);
    return summoned;
}

void ChapterOneUnitBase::Configure(const Config& fields) {
    Monster::Configure(fields);
    fields.Read("summonAnimation", summonAnimation);
    fields.ReadOptional("attack", attack);
}

void ChapterOneUnitBase::Spawn(const SpawnArgs& args) {
    Awaken(CharacterData::Instance().GetBaseStat(breed_.statRow), args.level);
    state = UnitState::NONE;
    SetPosition(args.px, args.py, args.pz);

    scale = GetNode().scale.y;
    // With margins of 0.4 below and 0.3 above, a scale of 1 gives a size between 0.6 and 1.3.
    uniqueScale = RandomFloat(scale - breed_.smaller, scale + breed_.larger);
    Turn(RandomInt(0, 2) == 0);

    hasSprouted_ = false;
    _skeleton->visible = false;
    Delay(kSecondsUnderground, [this] { Sprout(); });
}

void ChapterOneUnitBase::Sprout() {
    // It may have been killed while still underground.
    if (!live) return;
    UpdateAnimation(Act::SUMMON);
    _skeleton->visible = true;
}

void ChapterOneUnitBase::SetMyBoss(BossL10& boss) {
    myBoss = boss;
    if (Node* spawnFx = GetNode().FindChild("spawnFx")) spawnFx->Get<StatusOrder>().Set(rdr, 1, false);
}

void ChapterOneUnitBase::OnUpdate() {
    const GameManager& game = GameManager::Instance();
    if (!game.isPlaying()) {
        // Kill ignores a unit that is no longer live, so reaching this again on a later update
        // does no harm. In any other break in play the creature just waits.
        if (game.gameResult() == GameResult::WIN || game.gameResult() == GameResult::LOSE) Kill(nullptr, false, false);
        return;
    }
    if (!IsStanding() || IsBusy()) return;
    target = FindSuitableEnemy();
    if (!target) return;
    Turn(target->x <= x);
    UpdateAnimation(Act::ATTACK);
}

UnitBase* ChapterOneUnitBase::FindSuitableEnemy() {
    UnitBase* nearestEnemy = FindNearestEnemy();
    return nearestEnemy && RangeToTarget(*nearestEnemy) <= attackRange ? nearestEnemy : nullptr;
}

void ChapterOneUnitBase::Turn(bool toLeft) {
    // Only x is mirrored. Its sign doubles as the facing that strikes and projectiles read:
    // positive is left.
    GetNode().scale = {toLeft ? uniqueScale : -uniqueScale, uniqueScale};
}

void ChapterOneUnitBase::Animate(Act act, Action onComplete) {
    switch (act) {
        case Act::IDLE:
            _skeleton->rate = World::Current().cosmetic.Float(breed_.slowestIdle, 1);
            return PlayLoop(_animIdle.at(0));
        case Act::SUMMON:
            return PlayOnce(summonAnimation, [this] {
                hasSprouted_ = true;
                UpdateAnimation(Act::IDLE);
                OnSprouted();
            });
        case Act::ATTACK:
            // Replaces the random idle rate, which would otherwise carry over into the attack.
            _skeleton->rate = breed_.attackRate;
            OnAttackStarted();
            return PlayOnce(_animAction.at(0), [this] { OnAttackEnded(); });
        case Act::DEAD: return _skeleton->PlayOnce(_animDead.at(0), std::move(onComplete), kDeathPriority);
        default: return;
    }
}

void ChapterOneUnitBase::OnActionEvent(std::string_view event) {
    // OnUpdate may have cleared the target since the clip began, as when it left the creature's
    // reach.
    if (event == "ATK" && target) Strike();
}

void ChapterOneUnitBase::OnAttackEnded() {
    currentAnimation = Act::NONE;
    if (!target) UpdateAnimation(Act::IDLE);
}

void ChapterOneUnitBase::Kill(UnitBase* /*source*/, bool /*knock*/, bool /*withDivinePunishment*/) {
    if (!live) return;
    if (myBoss) myBoss->MyAllyDied();
    // Cleared so that a pooled creature does not carry its old boss into its next life.
    myBoss = nullptr;
    LeaveBattle();
    UpdateAnimation(Act::DEAD, [this] { Despawn(GetNode(), DESPAWN_AFTER); });
}

}  // namespace game
