// The enemy troops that are not bought: the start army and the waves of reinforcements.

#include "battle/GameManager.h"
#include "battle/army/PlayerControl.h"
#include "battle/camera/ScreenMngr.h"
#include "battle/enemy/EnemyControl.h"
#include "battle/flow/Context.h"
#include "battle/flow/GameEventManager.h"
#include "battle/flow/Lessons.h"
#include "battle/levels/Level.h"
#include "battle/stats/BossData.h"
#include "battle_ui/hud/GameUIManager.h"
#include "battle_ui/hud/HPPanelManager.h"
#include "foundation/util/FunctionCommon.h"

namespace game {

namespace {

constexpr float kBeatenPower = 0.25f;  // less than one minion
constexpr float kWeakGuardPower = 6;
constexpr float kSecondsBetweenWaves = 1;
constexpr float kWinDelay = 1.5f;
constexpr int kSurvivalGrowth = 5;

constexpr float kStartArmyInterval = 0.1f;
constexpr float kPvpStartArmyInterval = 0.2f;
constexpr std::array kPvpStartSkins{UnitSkin::STONE, UnitSkin::BONE, UnitSkin::DIAMOND};
constexpr float kWaveInterval = 0.02f;
constexpr float kRegroupSeconds = 2;

}  // namespace

void EnemyControl::PlayReinforceClip() {
    SoundManager::Instance().PlaySfxNoRewind(reinforceClip);
}

// Runs as a routine, so Setup goes on while the units are still stepping out. The offset 0 given
// to the portal and to the units makes them appear at the same place.
Routine EnemyControl::SpawnStartArmy() {
    if (levelData->enemyStartUnits.empty()) co_return;
    GameManager& game = GameManager::Instance();
    game.SpawnPortal(true, 0, 1);
    const bool isPve = GlobalSetting::Instance().CheckMode(PLAY_MODE::PVE);
    for (const ReinforceUnit& entry : levelData->enemyStartUnits) {
        for (int i = 0; i < entry.amount; ++i) {
            // NONE leaves the choice to the battlefield, which falls back on the level's skin;
            // outside PVE one of the three skins is drawn per unit.
            const UnitSkin skin = isPve ? UnitSkin::NONE : FunctionCommon::Random(kPvpStartSkins);
            game.SpawnUnitWithCustomPosition(entry.type, true, 0, skin, false);
            co_await RealSeconds(isPve ? kStartArmyInterval : kPvpStartArmyInterval);
        }
    }
    if (isPve && InEndless()) GameUIManager::Instance().hpEndlessMode->Init();
}

// Treats a wave as beaten when the enemy's power has fallen low enough. Kinds won by waves then
// get the next wave or the win. A boss level without a chapter boss gets fresh guards as soon as
// their power is 6 or less.
void EnemyControl::StepWaves() {
    const GameManager& game = GameManager::Instance();
    if (game.Kind().wonByWaves && EnemyPower() <= kBeatenPower) {
        if (aiType == AIType::DAILY_SURVIVAL) {
            // At the start of a wave the field is still empty and would pass for beaten. Waiting
            // until the supply has been filled once prevents that.
            if (!canDailySurvivalTrain) NextSurvivalWave();
        } else if (InEndless() || waveNumber >= levelData->waveNumber) {
            WinSoon();
        } else {
            SendWaveIfRested();
        }
    } else if (game.Level_Type() == LevelType::kBoss && EnemyPower() <= kWeakGuardPower) {
        if (!BossData::Instance().IsBossLevel()) SendWaveIfRested();
    }
}

// Opens buying again with a new peace time and a supply limit raised by 5, for example from 50 to
// 55. After the last wave waveNumber goes one past the level's count, which stops OnUpdate's
// buying and leads to the win.
void EnemyControl::NextSurvivalWave() {
    DrawTactic();
    canDailySurvivalTrain = true;
    peaceTimeCounter = 0;
    maxPopulation += kSurvivalGrowth;
    if (++waveNumber <= levelData->waveNumber) {
        PlayReinforceClip();
    } else {
        WinSoon();
    }
    ShowWaveLabel();
}

void EnemyControl::SendWaveIfRested() {
    if (waitCallReinLevelBoss > 0) return;
    // Set before the call, so the following frames do not send another wave while the first units
    // are still arriving. OnUpdate counts it down.
    waitCallReinLevelBoss = kSecondsBetweenWaves;
    CallReinforcement();
}

void EnemyControl::WinSoon() {
    // StepWaves can get here on many frames in a row; the flag lets the first one alone schedule
    // the win.
    if (!std::exchange(triggerEnd, true)) Delay(kWinDelay, [] { GameManager::Instance().Win(); });
}

void EnemyControl::CallReinforcement() {
    StartRoutine(SpawnReinforcement());
}

Routine EnemyControl::SpawnReinforcement() {
    PlayReinforceClip();
    // The camera move belongs to the first wave, so it has to be decided before waveNumber rises
    // below.
    if (waveNumber == 0 && levelData->levelType != LevelType::kBoss) ScreenMngr::Instance().MoveToEnemyGoalRefocement();
    for (const ReinforceUnit& entry : levelData->reinforcements) {
        for (int i = 0; i < entry.amount; ++i) {
            GameManager::Instance().SpawnReinforceUnit(entry);
            co_await RealSeconds(kWaveInterval);
        }
    }
    // The wave is counted after its last unit has spawned. With 20 units that is at least 0.4
    // seconds after the call, and until then WaveNumber still gives the old number.
    ++waveNumber;
    ShowWaveLabel();
    Log::Error("[GAME] Wave: [{0}]", waveNumber);
    Lessons::OnWaveSent(waveNumber);
}

void EnemyControl::ShowWaveLabel() const {
    const int waves = levelData->waveNumber;
    if (waves <= 0) return GameUIManager::Instance().HideWave();
    // The cap matters after the last survival wave, when waveNumber is 11 of 10 and the label
    // should stay at 10/10.
    GameUIManager::Instance().SetWave(fmt::format("{0}/{1}", std::min(waveNumber, waves), waves));
}

void EnemyControl::DelayCallReinforce() {
    StartRoutine(RegroupPlayer());
}

// Pulls the player's army back for two seconds and then sends it to attack, whatever its order was
// before.
Routine EnemyControl::RegroupPlayer() {
    GameEventManager::Instance().OnCallReinforce();
    PlayerControl::Instance().SetGlobalOrderDefend(false);
    co_await RealSeconds(kRegroupSeconds);
    PlayerControl::Instance().SetGlobalOrderAttack(false);
}

}  // namespace game
