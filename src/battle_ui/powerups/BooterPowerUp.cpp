/*
 * Turns a tap on a booster button into one spent power-up and its effect. The tap lowers the saved
 * count, starts or lengthens the dial's countdown, and hands the resulting length to
 * BoosterManager, so the shade and the effect are given the same time. When the countdown ends,
 * the button leaves if it has none left, and the bar decides whether the HUD's clock may go. The
 * count in the table decides whether a tap is allowed; boosterAmount is the button's copy of it.
 */
#include "battle_ui/powerups/BooterPowerUp.h"

#include "battle/GameManager.h"
#include "battle/levels/Level.h"
#include "battle_ui/powerups/BoosterControler.h"
#include "battle_ui/powerups/BoosterManager.h"
#include "battle_ui/powerups/PowerupData.h"
#include "foundation/analytics/GlobalEventManager.h"
#include "foundation/data/DataManager.h"
#include "home/tutorials/GameUITutorial.h"
#include "shop/tasks/AchievementManager.h"

namespace game {
namespace {

void TakeEffect(PowerupName name, float seconds) {
    BoosterManager& effects = BoosterManager::Instance();
    switch (name) {
        case PowerupName::MinerGoldRush: return effects.ActiveMinerGoldRush(seconds);
        case PowerupName::SwordmanRage: return effects.ActiveSwordmanRage(seconds);
        case PowerupName::ArcherRain: return effects.ActiveArcherRain(seconds, false);
        case PowerupName::SpearmanMadness: return effects.ActiveSpearmanMadness(seconds, false);
        case PowerupName::MageOverpowered: return effects.MageOverPowered(seconds, false);
        case PowerupName::GiantStrength: return effects.GainStrength(seconds);
        case PowerupName::StatueDefense: return effects.StatueDefense(seconds);
        case PowerupName::HealAll: return effects.HealAll();
        case PowerupName::MinorHeal: return effects.MinorHeal();
        case PowerupName::GoldenSwordman: return effects.GoldenSwordman();
        case PowerupName::GoldenArcher: return effects.GoldenArcher();
        case PowerupName::GoldenSpearman: return effects.GoldenSpearman();
        case PowerupName::SummonTheElite: return effects.SummonTheElite(false);
        case PowerupName::GoldenMage: return effects.GoldenMage(false);
        case PowerupName::GoldenGiant: return effects.GoldenGiant(false);
        case PowerupName::TrainingHaste: return;  // training takes no time as it is
        case PowerupName::RainingGold: return effects.RainingGold();
        // True names the side that is frozen, here the enemy, whereas the false in the other cases
        // names the side that gains.
        case PowerupName::FreezeTime: return effects.FreezeTime(seconds, true);
        case PowerupName::LightingStorm: return effects.ActiveLightningStorm();
        case PowerupName::DivinePunishment: return effects.ActiveDivinePunishment();
    }
}

bool ShowsClock(PowerupName name) {
    // The comparison leans on the order of the enum: its first seven names, up to StatueDefense,
    // are timed. A name inserted among them would show the clock as well.
    return name <= PowerupName::StatueDefense || name == PowerupName::TrainingHaste || name == PowerupName::FreezeTime;
}

}  // namespace

void BooterPowerUp::OnCreate() {
    OnTap("", [this] { HandleOnClick(); });
}

void BooterPowerUp::Show(const Powerup& powerup) {
    idPowerUp = powerup.id;
    duration = powerup.duration;
    boosterAmount = powerup.Amount();
    // With none left but a countdown running, the button stays and keeps the picture and label it
    // had, because the next line returns early.
    GetNode().SetActive(boosterAmount > 0 || IsCounting());
    if (boosterAmount <= 0) return;
    SetSprite("thumbnail", powerup.avatar);
    SetColor("imageChange", GradeTint(powerup.rank));
    SetText("tmpAmount", boosterAmount);
}

void BooterPowerUp::HandleOnClick() {
    const GameManager& battle = GameManager::Instance();
    // The row is looked up anew for each tap, so the check sees the saved count rather than the
    // button's copy.
    Powerup* powerup = DataManager::Instance().Powerup(idPowerUp);
    if (!powerup || powerup->Amount() <= 0 || battle.IsOver()) return;

    GlobalEventManager::Instance().OnUseBooster(powerup->name, battle.level->id);
    powerup->SetAmount(powerup->Amount() - 1);
    // Lowered before the countdown starts, since OnCountedDown reads it to decide whether the
    // button leaves.
    SetText("tmpAmount", --boosterAmount);
    // Has to run before HandleBooster, because both branches set durationPlus. With a duration of
    // 10, a first tap gives 10; a second tap with 4 seconds left gives 14, and the effect is
    // started again for those 14.
    IsCounting() ? HandlePlusTime() : HandleMaskAmout();
    HandleBooster(durationPlus);
    GameUITutorial::Instance().EvtUseBooster.Raise();
}

void BooterPowerUp::HandleBooster(float seconds) const {
    // An id outside the enum yields no name, and so neither an effect nor a clock.
    if (const auto name = EnumFromInt<PowerupName>(idPowerUp)) {
        TakeEffect(*name, seconds);
        if (ShowsClock(*name)) BoosterControler::ShowClock(true);
    }
    AchievementManager::Instance().UpdateAchivement(ACHIEVEMENTTYPE::DAILY_use_booster, true);
}

void BooterPowerUp::OnCountedDown() {
    BoosterControler& bar = BoosterControler::Instance();
    if (boosterAmount <= 0) {
        bar.SetEmptyText();
        GetNode().SetActive(false);
    }
    // Other buttons may still be counting: if a rage ends during a freeze, the clock stays until
    // the freeze is over.
    bar.CheckListButton();
}

}  // namespace game
