#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "battle_ui/rewards/GameReward.h"
#include "foundation/PlayContext.h"
#include "units/UnitType.h"

namespace game {

class Player;
class Row;

// The values of Level::levelType that mean something. Any other is an ordinary battle.
namespace LevelType {
inline constexpr char kSurvival1[] = "Survival 1";
inline constexpr char kSurvival2[] = "Survival 2";
inline constexpr char kRushHour[] = "Rush Hour";
inline constexpr char kRushHour2[] = "Rush Hour 2";
inline constexpr char kBoss[] = "Boss";
inline constexpr char kPvP[] = "PvP";
inline constexpr char kCombat[] = "Combat";
}  // namespace LevelType

// One entry of a level's enemy lists.
struct ReinforceUnit {
    UnitType type = UnitType::GOAL;
    int amount = 0;
    int level = 0;  // one less than the level that is shown

    bool operator==(const ReinforceUnit&) const = default;
};

// Every parameter of one battle. It is a plain value: a battle takes a copy.
struct Level {
    static constexpr int kDailyChallengeId = -998;
    static constexpr int kPvpId = -999;
    static constexpr char kGrandStatue[] = "tuong_main3";

    bool isPlayable = false;  // an empty record, or the place of a malformed row, is not
    STORYMODE mode = STORYMODE::NORMAL;
    int id = 0;  // the story level number, from 1
    int mapId = 0;
    std::string levelType;
    int time = 0;  // the limit in seconds; 0 or less for none
    int bossLevel = 0;
    int goldStart = 0;
    int enemyStatueHp = 0;
    int startMiner = 0;
    int enemyMaxPolulation = 0;
    int enemyMinerLimit = 0;
    int immortalTime = 0;
    int aiType = 0;
    int waveNumber = 0;
    int maxGoldPile = 0;        // for each side
    float enemyFreezeTime = 0;  // the seconds of peace at the start
    float playerGoldExtra = 0;
    float enemyGoldExtra = 0;
    float hpCallReinforcement = 0;  // the share of its statue's health at which the enemy calls for help
    std::string levelMessage;       // a text key
    std::string enemyStatue;        // a skin of the statue's rig
    std::string enemySkin;
    std::string enemySkinEndlessMode;
    RewardList winRewards;
    RewardList loseRewards;
    std::vector<UnitSkin> listUnitSkins;  // an endless level's enemy skins, SWORD to GIANT
    std::vector<UnitType> playerUnits;
    std::vector<ReinforceUnit> enemyUnits;
    std::vector<ReinforceUnit> reinforcements;
    std::vector<ReinforceUnit> enemyStartUnits;
    std::vector<float> listValueAttack;
    std::vector<float> listValueRetreat;

    Level() = default;

    // A row of a level table; throws a ResourceError when it is malformed.
    Level(const Row& row, bool isEndless);

    // The daily challenge of that status, made from the player's own army.
    explicit Level(PLAYER_STATUS status);

    // A PvP or conquer battle against `player`.
    Level(const Player& player, bool isPvP);

    Level(Level level, STORYMODE difficulty) : Level(std::move(level)) { mode = difficulty; }

    // A bare field with a ready-made enemy army.
    Level(std::string type, int levelId, int map, std::vector<ReinforceUnit> starterEnemyUnits, std::string skin);

    // The AI's thresholds; `number` is 1 or 2.
    float GetAttackValue(int number) const { return listValueAttack.at(number - 1); }
    float GetRetreatValue(int number) const { return listValueRetreat.at(number - 1); }

    // The shown level of that type's entry, or 0 when it has none.
    int GetEnemyUnitLevel(UnitType type) const;
    int GetEnemyReinforceLevel(UnitType type) const;

    // That type's entry of the start army, or an empty one of swordmen.
    ReinforceUnit GetReinforceEnemyUnit(UnitType type) const;

    UnitSkin GetEnemySkin() const;
};

}  // namespace game
