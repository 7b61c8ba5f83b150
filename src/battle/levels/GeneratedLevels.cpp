// The levels that no table holds: daily challenges and battles against an opponent.

#include <array>

#include "battle/levels/Level.h"
#include "battle/stats/Character.h"
#include "battle/stats/Player.h"
#include "battle/stats/Statue.h"
#include "foundation/data/DataManager.h"
#include "online/pvp/PvpLevelData.h"
#include "progression/upgrades/UnitUpgrade.h"

namespace game {
namespace {

// The enemy's skin in a daily challenge, by map.
constexpr std::array kMapSkins{"BONE", "LEAF", "GOLD", "FIRE", "STONE", "ICE", "DRAGON"};

constexpr int kRandomAi = 3;
constexpr int kPvpAi = 6;
constexpr int kDailySurvivalAi = 7;

// The order follows kTrainableTypes. The miner gets in without being asked whether it is unlocked,
// so even a new player has it.
std::vector<UnitType> UnlockedTypes() {
    std::vector<UnitType> types;
    for (const UnitType type : kTrainableTypes) {
        if (type == UnitType::MINER || DataManager::Instance().Character(type).IsUnlocked()) types.push_back(type);
    }
    return types;
}

// What all generated levels start from.
Level OpenField(int id, std::string type) {
    // Fields left alone here keep the defaults of Level, such as a time of 0 for no limit. Callers
    // overwrite what differs after this returns.
    Level level;
    level.isPlayable = true;
    level.id = id;
    level.levelType = std::move(type);
    level.goldStart = 500;
    level.startMiner = 2;
    level.maxGoldPile = 4;
    level.playerUnits = UnlockedTypes();
    return level;
}

// Every trainable type but `without`, at the levels that `levelOf` gives.
std::vector<ReinforceUnit> Roster(UnitType without, auto levelOf) {
    std::vector<ReinforceUnit> roster;
    for (const UnitType type : kTrainableTypes) {
        // The same number serves as amount and as level, so `levelOf` runs twice and must answer
        // alike both times. A result of 2 gives amount 2 and level 2, which GetEnemyUnitLevel
        // shows as 3.
        if (type != without) roster.push_back({.type = type, .amount = levelOf(type), .level = levelOf(type)});
    }
    return roster;
}

int PlayerLevelOf(UnitType type) {
    return UnitUpgrade::Instance().GetLevel(type);
}

// The result indexes kMapSkins in a daily challenge, so it has to stay below the size of that
// array; `at` throws otherwise.
int DrawMap() {
    return RandomInt(0, kMapSkins.size());
}

float DrawPeaceSeconds() {
    return static_cast<float>(RandomInt(60, 150));
}

// Both lists need two entries, since GetAttackValue and GetRetreatValue read index 0 for number 1
// and index 1 for number 2.
void DrawThresholds(Level& level) {
    level.listValueAttack = {RandomFloat(0.1f, 0.3f), 0};
    level.listValueRetreat = {0.15f, 0.15f};
}

Level DailySurvival() {
    const Statue& statue = DataManager::Instance().Statue();
    Level level = OpenField(Level::kDailyChallengeId, LevelType::kSurvival2);
    level.enemyGoldExtra = static_cast<float>(statue.GoldPerSec());
    level.enemyStatueHp = statue.HP();
    // Without miners in the roster, the enemy's miner limit can stay at its default of 0.
    level.enemyUnits = Roster(UnitType::MINER, PlayerLevelOf);
    level.enemyMaxPolulation = RandomInt(8, 12);
    level.enemyFreezeTime = 120;
    level.aiType = kDailySurvivalAi;
    level.waveNumber = 5;
    level.enemyStatue = Level::kGrandStatue;
    return level;
}

Level DailyCombat() {
    Level level = OpenField(Level::kDailyChallengeId, LevelType::kCombat);
    level.enemyGoldExtra = 2;
    level.enemyStatueHp = 10000;
    level.enemyUnits = Roster(UnitType::OTHER, PlayerLevelOf);
    level.enemyMaxPolulation = 60;
    level.enemyMinerLimit = 20;
    level.enemyFreezeTime = DrawPeaceSeconds();
    level.aiType = kRandomAi;
    level.enemyStatue = "Miner";
    return level;
}

}  // namespace

// Any other status leaves the record at its defaults, with isPlayable false.
Level::Level(PLAYER_STATUS status) {
    const bool isSurvival = status == PLAYER_STATUS::PLAYING_DAILY_SURVIVAL;
    if (!isSurvival && status != PLAYER_STATUS::PLAYING_DAILY_COMBAT) return;
    *this = isSurvival ? DailySurvival() : DailyCombat();
    // The draws come after the assignment to *this, which would overwrite them, and the map comes
    // before the skin that is looked up by it.
    mapId = DrawMap();
    DrawThresholds(*this);
    enemySkin = kMapSkins.at(mapId);
}

// A conquer battle keeps a time of 0, so it has no limit, and its reward lists stay empty.
Level::Level(const Player& player, bool isPvP) : Level(OpenField(kPvpId, LevelType::kPvP)) {
    const Statue& statue = DataManager::Instance().Statue();
    enemyGoldExtra = statue.PvpGoldPerSec();
    enemyStatueHp = statue.PvpHp();
    if (isPvP) {
        time = 600;
        winRewards = PvpLevelData::Instance().pvpGameRewardsList;
        loseRewards = PvpLevelData::Instance().conquerLoseRewardsList;
    }
    // A PvP roll of 0 or 1 leaves the giants out. A conquer battle doesn't roll and never has
    // them.
    const bool hasGiants = isPvP && RandomInt(0, 10) >= 2;
    enemyUnits = Roster(hasGiants ? UnitType::OTHER : UnitType::GIANT,
                        [&player](UnitType type) { return player.GetUnitLevel(type); });
    enemyMaxPolulation = 60;
    aiType = kPvpAi;
    enemyMinerLimit = RandomInt(10, 14);
    mapId = DrawMap();
    enemyFreezeTime = DrawPeaceSeconds();
    DrawThresholds(*this);
    enemySkin = "STONE";
}

// Only the start army is given: enemyUnits stays empty, and the 600 gold replaces the 500 of the
// open field.
Level::Level(std::string type, int levelId, int map, std::vector<ReinforceUnit> starterEnemyUnits, std::string skin)
    : Level(OpenField(levelId, std::move(type))) {
    mapId = map;
    goldStart = 600;
    enemySkin = std::move(skin);
    enemyStartUnits = std::move(starterEnemyUnits);
}

}  // namespace game
