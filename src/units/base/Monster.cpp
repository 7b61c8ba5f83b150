/*
 * Runs the part of a monster's life that its kinds share. Awaken loads the stats and starts
 * listening to clip events, Hit passes each blow through Flinch and Suffer and kills at zero
 * health, and LeaveBattle undoes the listening and takes the monster off the field.
 * UpdateAnimation starts a clip when the act changes.
 */
#include "units/base/Monster.h"

#include "battle/GameManager.h"
#include "battle/field/HpBar.h"
#include "battle/stats/Character.h"
#include "progression/skins/SkinSystemBase.h"
#include "units/status/UnitStatus.h"

namespace game {
namespace {

constexpr double kSecondsBetweenFlashes = 0.7;

}  // namespace

void Monster::Awaken(const Character& row, int level) {
    baseStat = &row;
    _enemy = live = true;
    target = nullptr;
    currentAnimation = Act::NONE;
    damage = row.ENEMYDAMAGE(level, UnitSkin::NONE);
    health = healthMax = row.ENEMYHP(level, UnitSkin::NONE);
    attackRange = row.range;
    hpBar->GetNode().SetActive(true);
    hpBar->Init(false, healthMax, HpBar::kEnemyColor, true);
    ListenToClipEvents();
}

void Monster::UpdateAnimation(Act act, Action onComplete) {
    // The new act is stored before Animate runs. Asking for the present act again does nothing,
    // and its onComplete is dropped uncalled.
    if (std::exchange(currentAnimation, act) != act) Animate(act, std::move(onComplete));
}

void Monster::Hit(float blow, UnitBase& source, bool /*knock*/, bool /*counter*/, bool /*enableBlood*/) {
    // Further blows on a dead monster must not kill it twice.
    if (!live) return;
    Flinch();
    Suffer(blow, source);
    ShowHealth();
    if (health <= 0) Kill(&source, false, false);
}

// A whole army beats on a boss at once, which would keep it lit.
void Monster::Flinch() {
    const double now = World::Current().time.real;
    if (now < nextFlashAt_) return;
    // After a flash at 10.0 seconds of real time, blows before 10.7 cause none.
    nextFlashAt_ = now + kSecondsBetweenFlashes;
    _skeleton->Flash();
}

void Monster::Suffer(float blow, UnitBase& source) {
    source.skinSystem->Attack(*this, TakeBlow(blow, source));
}

void Monster::LeaveBattle() {
    live = false;
    state = UnitState::DEAD;
    target = nullptr;
    _skeleton->clipEvent.Unsubscribe(*this);
    unitStatus->Clear();
    hpBar->GetNode().SetActive(false);
    GameManager::Instance().RemoveUnit(*this);
    ResetRates();
}

std::vector<UnitBase*> Monster::EnemiesThat(const std::function<bool(const UnitBase&)>& test) const {
    // The limit is the size of the whole enemy list, so it never cuts the result short.
    return FirstEnemies(static_cast<int>(Enemies().size()), test);
}

}  // namespace game
