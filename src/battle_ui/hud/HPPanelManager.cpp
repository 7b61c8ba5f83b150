/*
 * Keeps two health bars for an endless battle, each a value held between zero and its maximum.
 * Init slides the panel in and starts Fill, which sets both bars from the battle in two short
 * steps. From then on the player's bar moves when a spawn or a hit is reported to it, while the
 * enemy's is summed from the live unit list on each update.
 */
#include "battle_ui/hud/HPPanelManager.h"

#include "battle/GameManager.h"
#include "battle/flow/Context.h"
#include "battle/statue/Goal.h"
#include "foundation/GlobalSetting.h"
#include "foundation/player/PlayerData.h"
#include "online/ads/AdsManager.h"
#include "progression/upgrades/UnitUpgrade.h"

namespace game {
namespace {

constexpr float kFillStepSeconds = 0.1f;
constexpr float kSlideSeconds = 2;
constexpr int kShownY = -90;

}  // namespace

void HPPanelManager::Gauge::Set(float newValue) {
    value = std::clamp(newValue, 0.0f, maximum);
}

// Raises value and maximum together, so damage already taken stays: 60 of 100 grown by 50 becomes
// 110 of 150.
void HPPanelManager::Gauge::Grow(float amount) {
    maximum += amount;
    value += amount;
}

void HPPanelManager::Init() {
    isInited = true;
    GetNode().SetActive(true);
    const int banner = GlobalSetting::Instance().isShownBanner ? AdsManager::Instance().GetBannerHeight() : 0;
    Tween(*this, kSlideSeconds).MoveYTo(GetNode(), static_cast<float>(kShownY - banner));
    StartRoutine(Fill());
}

Routine HPPanelManager::Fill() {
    const GameManager& battle = GameManager::Instance();
    co_await RealSeconds(kFillStepSeconds);
    PlayerHP = EnemyHP = {};
    PlayerHP.Grow(battle.playerGoal->healthMax);
    ShowPlayer();
    SetText("tvPlayerStatueLevel", UnitUpgrade::Instance().GetLevel(UnitType::GOAL) + 1);
    SetText("tvEnemyStatueLevel", PlayerData::Instance().HighestEndlessLevel() + 1);

    co_await RealSeconds(kFillStepSeconds);
    for (const UnitBase* unit : battle.enemyUnitList) EnemyHP.Grow(unit->healthMax);
    ShowEnemy();
}

void HPPanelManager::OnUpdate() {
    if (!isInited || !InEndless()) return;
    // Until Fill has grown the enemy's maximum, Set clamps this sum to zero. Truncating it spares
    // a redraw when only the fraction changes, as from 250.9 to 250.2.
    float health = 0;
    for (const UnitBase* unit : GameManager::Instance().enemyUnitList) health += unit->health;
    const float shown = EnemyHP.value;
    EnemyHP.Set(std::trunc(health));
    if (EnemyHP.value != shown) ShowEnemy();
}

void HPPanelManager::UpdatePlayerHpScoreWhenSpawnUnit(float value) {
    PlayerHP.Grow(value);
    ShowPlayer();
}

void HPPanelManager::UpdatePlayerHpScoreWhenGetHit(float value) {
    PlayerHP.Set(PlayerHP.value - value);
    ShowPlayer();
}

void HPPanelManager::Show(const Gauge& gauge, std::string_view bar, std::string_view label) const {
    // An unfilled gauge has a maximum of zero, and shows an empty bar instead of dividing by it.
    SetFill(bar, gauge.maximum > 0 ? gauge.value / gauge.maximum : 0);
    SetText(label, TruncateToInt(gauge.value));
}

}  // namespace game
