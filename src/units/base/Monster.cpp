#include "units/base/Monster.h"

#include "battle/GameManager.h"
#include "battle/field/HpBar.h"
#include "battle/stats/Character.h"
#include "progression/skins/SkinSystemBase.h"
#include "units/status/UnitStatus.h"

namespace game {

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
    if (std::exchange(currentAnimation, act) != act) Animate(act, std::move(onComplete));
}

void Monster::Hit(float blow, UnitBase& source, bool /*knock*/, bool /*counter*/, bool /*enableBlood*/) {
    if (!live) return;
    _skeleton->Flash();
    Suffer(blow, source);
    ShowHealth();
    if (health <= 0) Kill(&source, false, false);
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
    return FirstEnemies(static_cast<int>(Enemies().size()), test);
}

}  // namespace game
