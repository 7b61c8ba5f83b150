#pragma once

namespace game {

// The twenty power-ups. The value is the id, and the name is that of the icon and of the analytics reports.
enum class PowerupName {
    MinerGoldRush,
    SwordmanRage,
    ArcherRain,
    SpearmanMadness,
    MageOverpowered,
    GiantStrength,
    StatueDefense,
    HealAll,
    MinorHeal,
    GoldenSwordman,
    GoldenArcher,
    GoldenSpearman,
    SummonTheElite,
    GoldenMage,
    GoldenGiant,
    TrainingHaste,
    RainingGold,
    FreezeTime,
    LightingStorm,
    DivinePunishment,
};

}  // namespace game
