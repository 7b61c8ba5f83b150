// The battle's side of the offers that the battle screen makes during play: when they are due and what they grant.

#include "battle/GameManager.h"
#include "battle/army/PlayerControl.h"
#include "battle/enemy/EnemyControl.h"
#include "battle/statue/Goal.h"
#include "battle_ui/offers/InstantOfferRow.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/util/FunctionCommon.h"

namespace game {

namespace {

constexpr int kTimeOfferBelowSeconds = 120;
constexpr int kExtraSeconds = 60;
constexpr float kHealPercent = 50;
constexpr int kHealSwordmen = 5;
constexpr float kTroopsArrivalSeconds = 3.33f;

struct Troops {
    UnitType type;
    int count;
};

constexpr std::array kAgainstLightArmy{Troops{UnitType::SWORD, 15}, Troops{UnitType::SPEAR, 4},
                                       Troops{UnitType::GIANT, 2}};
constexpr std::array kAgainstHeavyArmy{Troops{UnitType::ARCHER, 6}, Troops{UnitType::MAGE, 2},
                                       Troops{UnitType::GIANT, 2}};

}  // namespace

void GameManager::CheckInstantTime() const {
    if (remainTime < kTimeOfferBelowSeconds && kind_.IsAgainstTheClock()) InstantOfferRow::Instance().ShowInstantTime();
}

void GameManager::InstantTimeActive() {
    isActiveInstantTime = true;
    remainTime += kExtraSeconds;
}

// The offer rises once in a battle, and the troops that it shows are the ones that come.
void GameManager::CheckInstantTroops() {
    const EnemyControl& enemy = EnemyControl::Instance();
    if (instantTroopsType != UnitType::GOAL || enemy.EnemyPower() < PlayerControl::Instance().PlayerPower()) return;

    const UnitType strongest = enemy.StrongestType();
    const bool isLight = strongest == UnitType::SWORD || strongest == UnitType::ARCHER;
    const Troops troops = FunctionCommon::Random(isLight ? kAgainstLightArmy : kAgainstHeavyArmy);
    instantTroopsType = troops.type;
    instantTroopsValue = troops.count;
    InstantOfferRow::Instance().ShowInstantTroops(false, UnitType::GOAL);
}

void GameManager::InstantTroopsActive() {
    SetPlaying(true);
    SendThroughPortal({.type = instantTroopsType,
                       .count = instantTroopsValue,
                       .interval = kTroopsArrivalSeconds / static_cast<float>(std::max(instantTroopsValue, 1)),
                       .skin = UnitSkin::GOLD,
                       .isBooster = true});
    // The portal has sounded the call already; the troops that were paid for sound it once more, from the start.
    SoundManager::Instance().PlaySfxRewind(EnemyControl::reinforceClip);
}

void GameManager::InstantHealActive() {
    playerGoal->HealPercentOfHP(kHealPercent);
    for (int i = 0; i < kHealSwordmen; ++i) SpawnUnit(UnitType::SWORD, false);
}

}  // namespace game
