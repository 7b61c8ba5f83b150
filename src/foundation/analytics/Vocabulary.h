/*
 * Holds the closed lists of words from which reports are built: event names, sources, places,
 * units, skins and tutorial steps. Because the name of an enumerator is what goes out, renaming
 * one changes the reports, while moving one changes only its number. The lists overlap in words
 * but not in numbers, so a value should be carried from one to another by name and not by a cast.
 */
#pragma once

// The words of the analytics reports. Each value is sent as its name.
namespace game {

// clang-format off
enum class EVENT_NAME {
    game_play, game_win, game_lose, level_play, level_win, level_lose, level_quit, level_retry, camp_play, camp_win,
    camp_lose, pvp_play, pvp_win, pvp_lose, conquer_play, conquer_win, conquer_lose, tour_play, tour_win, tour_lose,
    ads_interstitial_load, ads_interstitial_show, ads_interstitial_times, ads_rewarded_show, ads_rewarded_complete,
    ads_rewarded_times, currency_earn, currency_spend, resource_earn = 33, resource_spend, talent_upgrade,
    talent_equip, tutorial_begin, tutorial_complete, ads_click,
};

enum class CurrencyType { Gold, Gem };

// Shares many words with SourceGemEarn, but in another order: OpenChest is 3 here and 1 there.
enum class SourceCoinEarn {
    None, LevelWon, LevelLose, OpenChest, DailyGifts, HourGifts, BagOfCoin, ChestOfCoin, PileOfCoin, InfinityPack,
    StarterPack, PowerPack, SuperPack, UltraPack, News,
};

enum class SourceCoinSpend {
    None, Bronze, Silver, Golden, StatueUpgrade, MinerUpgrade, SwordmanUpgrade, ArcherUpgrade, SpearmanUpgrade,
    MageUpgrade, GiantUpgrade,
};

enum class SourceGemEarn {
    None, OpenChest, DailyGifts, HourGifts, GemStones, BagOfGem, ChestOfGem, PileOfGem, LevelLose, LevelWon,
    InfinityPack, StarterPack, PowerPack, SuperPack, UltraPack, News,
};

// Skins come first, then whole sets, then power-ups. The numbers do not follow SkinName: Stone is
// 1 here and 4 there.
enum class SourceGemSpend {
    None, Stone, Bone, Diamond, Leaf, Ice, Fire, BronzeSet, SilverSet, GoldenSet, StoneSet, BoneSet, DiamondSet,
    LeafSet, IceSet, FireSet, MinerGoldRush, SwordmanRage, ArcherRain, SpearmanMadness, MageOverpowered,
    GiantStrength, StatueDefense, HealAll, MinorHeal, GoldenSwordman, GoldenArcher, GoldenSpearman, SummonTheElite,
    GoldenMage, GoldenGiant, TrainingHaste, RainingGold, FreezeTime, LightingStorm, DivinePunishment,
};

enum class SourceResourceEarn {
    None, DailyGift, HourGift, OpenChest, InBooster, InSkin, Statue, Miner, Swordman, Archer, Spearman, Mage, Giant,
    LevelWon, LevelLose, InUpgrade, News,
};

enum class ResourceType { Booster, Skin, SkinSet, UnitLevel, TalentItem };

// Numbered in its own order, with Archer as 1 and Swordman as 2, whereas SourceCoinSpend lists
// Swordman before Archer.
enum class UnitName { Miner, Archer, Swordman, Spearman, Mage, Giant, Statue };

enum class SkinName { None, Bronze, Silver, Golden, Stone, Bone, Diamond, Leaf, Ice, Fire, MAP3SKIN, SpecialSkin };

enum class AdsLocation {
    LevelWon, LevelLose, UnlockTalent, OpenChest, DailyGifts, HourGifts, X2Speed, LevelAdvantages,
    InstantAdvantages, InstantHeal, InstantTroops, InstantTime, WeeklyRewards, FreeBoosters, FreeCoinUpgrade,
    LuckyWheel, Achievements, DailyTasks, DCCombat, DCProtectTreasure, DCSurvival, DCRescue, LuckyWheelSpin,
    AdForSkin, AdBonus, SkipLevel, Error,
};

// The first seven name whole lessons, and from TutMiner_Step_1, which is 7, the single steps
// follow.
enum class TutorialName {
    TutMiner, TutTroop, TutAttack, TutSelectLevel, TutBooster, TutMiniMap, TutUpgrade, TutMiner_Step_1,
    TutMiner_Step_2, TutTroop_Step_1, TutTroop_Step_2, TutAttack_Step_1, TutAttack_Step_2, TutBooster_Step_1,
    TutBooster_Step_2, TutBooster_Step_3, TutBooster_Step_4, TutBooster_Step_5,
};
// clang-format on

}  // namespace game
