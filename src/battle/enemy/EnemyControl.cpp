/*
 * Starts the enemy's side of a battle from a level and then runs it frame by frame. Setup copies
 * the level's limits into the fields, brings in the first miners, launches the start army and
 * draws a tactic. OnUpdate reads the level pointer stored there, so Setup has to come first. While
 * the game is playing, a frame advances the peace clock, lets the AI type decide how to buy and
 * command, and then looks at the waves.
 */
#include "battle/enemy/EnemyControl.h"

#include "battle/GameManager.h"
#include "battle/flow/Context.h"
#include "battle/levels/Level.h"
#include "online/pvp/PvpLevelData.h"
#include "progression/statues/SkinStatueBase.h"

namespace game {

namespace {
constexpr float kStartGold = 500;
}

void EnemyControl::Setup(const Level& lv) {
    GameManager& game = GameManager::Instance();
    levelData = &lv;
    gold = kStartGold;
    startMiner = lv.startMiner;
    maxMiner = lv.enemyMinerLimit;
    peaceTime = lv.enemyFreezeTime;
    maxPopulation = lv.enemyMaxPolulation;
    LoadPrices();
    // Comes after the level's values are copied, so what the statue skin changes is not
    // overwritten by them.
    if (InPvpMode()) {
        if (auto* statueSkin = PvpLevelData::Instance().GetOpponentSkinStatueBase())
            statueSkin->UpdateEnemyControl(*this);
    }
    if (game.Kind().enemyHasBase) {
        for (int i = 0; i < startMiner; ++i)
            game.SpawnUnit(UnitType::MINER, true, lv.GetEnemyUnitLevel(UnitType::MINER));
    }

    // A number that matches no AIType leaves the current type in place.
    aiType = EnumFromInt<AIType>(lv.aiType).value_or(aiType);
    // previousOder starts as RETREAT, so in a fresh battle this counts as a change and reaches the
    // army.
    SetGlobalOrder(GlobalOrder::DEFEND);
    StartRoutine(SpawnStartArmy());
    DrawTactic();
    if (lv.levelType == LevelType::kPvP) SetUpTactic();  // only this draw heeds what the opponent can field

    waveNumber = lv.levelType == LevelType::kSurvival2 ? 1 : 0;  // there the start army is the first wave
    ShowWaveLabel();
    if (PlayStatus() == PLAYER_STATUS::PLAYING_DAILY_SURVIVAL) PlayReinforceClip();
}

void EnemyControl::OnUpdate() {
    if (!GameManager::Instance().isPlaying()) return;
    if (!IsPeaceOver()) peaceTimeCounter += DeltaTime();
    // waveNumber passes the level's count once the last survival wave is beaten; from then on
    // nothing is bought.
    if (aiType == AIType::DAILY_SURVIVAL && waveNumber > levelData->waveNumber) return;
    BuyAndCommand();
    StepWaves();
    waitCallReinLevelBoss -= DeltaTime();
}

void EnemyControl::BuyAndCommand() {
    const GlobalOrder byTheClock = IsPeaceOver() ? GlobalOrder::ATTACK : GlobalOrder::DEFEND;
    switch (aiType) {
        case AIType::NORMAL:
        case AIType::RANDOM:
            if (!BuyMinerIfDue()) BuyCounter();
            return SetGlobalOrder(DecideWhichOrderToGive());
        case AIType::PVP:
            if (!BuyMinerIfDue()) BuyForPvp();
            return SetGlobalOrder(DecideWhichOrderToGive());
        case AIType::DEBUG_F2_A_MOVE: SetGlobalOrder(byTheClock); return BuyOnPaper();
        case AIType::DAILY_SURVIVAL: SetGlobalOrder(byTheClock); return FillSurvivalWave();
        case AIType::DEBUG_LAZY:
        case AIType::DEBUG_MIMIC:
        case AIType::TUTORIAL: return;
    }
}

void EnemyControl::AddGold(float amount) {
    // The fraction is dropped towards zero: 12.9 adds 12, and -12.9 takes 12.
    gold += std::trunc(amount);
}

// In daily survival the supply measures the wave that is being filled: deaths free none, and each wave starts from 0.
void EnemyControl::UpdateUnitNumber(UnitType type, int amount) {
    const bool isSurvival = aiType == AIType::DAILY_SURVIVAL;
    CountUnits(type, amount);
    if (amount > 0 || !isSurvival) totalUnitNumber += amount * unitPopulation[type];
    if (!IsUnitNumberLimit()) return;
    // In survival a full supply closes the wave. With a limit of 50, a unit of 3 bought at 48
    // gives 51, so buying stops and the count returns to 0. StepWaves waits for this flag before
    // it starts the next wave.
    canDailySurvivalTrain = false;
    if (isSurvival) totalUnitNumber = 0;
}

}  // namespace game
