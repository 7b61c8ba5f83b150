/*
 * Runs the player's army: its setup from the level, training, gold and supply, and the three
 * global orders. Setup fills the state shared through Army and places the first units; later
 * spawns and deaths are reported to UpdateUnitNumber, which keeps counts, supply and train buttons
 * in step. Orders go through SetGlobalOrder, which passes them on to a DEBUG_MIMIC enemy, while
 * the methods for attack, defence and retreat add events, counters and sounds around it. The
 * advantage gives its gold and supply during Setup, but its troops only when CheckAdvantage is
 * called.
 */
#include "battle/army/PlayerControl.h"

#include "battle/GameManager.h"
#include "battle/enemy/EnemyControl.h"
#include "battle/flow/Context.h"
#include "battle/flow/Lessons.h"
#include "battle/levels/Level.h"
#include "battle/levels/StoryLevelData.h"
#include "battle_ui/hud/GameUIManager.h"
#include "battle_ui/hud/TrainButton.h"
#include "engine/storage/Settings.h"
#include "foundation/Const.h"
#include "foundation/language/GameLanguage.h"
#include "foundation/sound/SoundManager.h"
#include "home/tutorials/GameUITutorial.h"
#include "home/tutorials/NewTutorialRetreat.h"
#include "progression/statues/SkinStatueManager.h"
#include "progression/talents/TalentManager.h"
#include "shop/tasks/AchievementManager.h"

namespace game {

namespace {

// Indexed by GlobalOrder, so the sounds must keep the order of the enum: RETREAT is 0, ATTACK is
// 2.
constexpr std::array lstSfxOrder{"battle/order_retreat", "battle/order_defend", "battle/order_attack"};
constexpr char kRefusedSound[] = "battle/train_refused";

constexpr float kAdvantageGold = 1000;
constexpr int kAdvantageSupply = 10;
constexpr int kAdvantageSwordmen = 10;
constexpr float kAdvantageInterval = 0.33f;

// Endless battles have no mining.
bool IsMiningBarred(UnitType type) {
    return type == UnitType::MINER && InEndless();
}

GameUIManager& Hud() {
    return GameUIManager::Instance();
}

}  // namespace

void PlayerControl::Setup(const Level& lv) {
    // Assigned before the skin is applied, which may add miners through UpdateStartMiner; set
    // later, it would wipe them out.
    startMiner = lv.startMiner;
    TakeUpAdvantage();
    // Comes before the buttons, which show the prices, and before the first units, whose supply is
    // counted from unitPopulation.
    LoadPrices();
    AddGold(static_cast<float>(lv.goldStart));
    SkinStatueManager::Instance().CURRENTSKIN().UpdatePlayerControl(*this);
    SetTrainButtonState();
    ShowSupply();
    SetGlobalOrderDefend(false);
    PlaceStartingArmy();
}

bool PlayerControl::MayTrain(UnitType type) {
    if (IsMiningBarred(type)) return false;
    const std::optional<LevelUnlockUnit> unlock = StoryLevelData::levelUnlockPlayer(type);
    return unlock && unlock->wasUnlock;
}

void PlayerControl::SetTrainButtonState() const {
    for (TrainButton* button : Hud().trainButtons) {
        // An empty result makes value() throw, so each train button needs a kind with an unlock
        // entry; MayTrain copes without one.
        const LevelUnlockUnit unlock = StoryLevelData::levelUnlockPlayer(button->type).value();
        button->SetLocked(!MayTrain(button->type),
                          IsMiningBarred(button->type)
                              ? Localize("unit_not_allowed")
                              : fmt::format("{} {}", Localize("txt_level"), unlock.levelUnlock));
        button->UpdateUnitCost(unitCost[button->type]);
    }
}

void PlayerControl::ShowSupply() const {
    Hud().ShowSupply(totalUnitNumber, population);
}

void PlayerControl::PlaceStartingArmy() {
    for (const UnitType type : kTrainableTypes) {
        const int count = TalentManager::StartUnits(type) + (type == UnitType::MINER ? startMiner : 0);
        // Spawned directly rather than through this class's SpawnUnit, so the starting army is
        // neither added to unitsBuilt nor copied for a mimic.
        for (int i = 0; i < count; ++i) GameManager::Instance().SpawnUnit(type, false);
    }
}

void PlayerControl::AddGold(float amount) {
    gold += amount;
    Hud().ShowGold(gold);
}

void PlayerControl::UpdatePopulation(int value) {
    population += value;
    ShowSupply();
}

void PlayerControl::TrainUnit(UnitType type) {
    int supplyInUse = 0;
    for (const UnitType trained : kTrainableTypes) supplyInUse += unitNumber[trained] * unitPopulation[trained];

    const bool affordable = gold >= unitCost[type];
    // Filling the supply exactly is allowed: with 8 of 10 in use, a unit that takes 2 is trained
    // and one that takes 3 is refused.
    if (!affordable || supplyInUse + unitPopulation[type] > population) {
        // When both are short, only the gold pulses.
        affordable ? Hud().PulseSupply() : Hud().PulseGold();
        SoundManager::Instance().PlaySfxNoRewind(kRefusedSound);
        return;
    }
    GameUITutorial::Instance().EvtTrainUnit.Raise(type);
    SpawnUnit(type);
    AddGold(-unitCost[type]);
}

void PlayerControl::SpawnUnit(UnitType type) {
    GameManager& game = GameManager::Instance();
    game.SpawnUnit(type, false);
    ++unitsBuilt[type];
    const EnemyControl& enemy = EnemyControl::Instance();
    // The copy is not charged to the enemy here, and there is none while the enemy is at its unit
    // limit.
    if (enemy.aiType == AIType::DEBUG_MIMIC && !enemy.IsUnitNumberLimit()) game.SpawnUnit(type, true);
}

void PlayerControl::UpdateUnitNumber(UnitType type, int amount) {
    CountUnits(type, amount);
    if (amount < 0) ++unitsDead[type];
    unitNumber[type] = std::max(unitNumber[type], 0);
    totalUnitNumber = std::max(totalUnitNumber + amount * unitPopulation[type], 0);
    // The highest supply in use so far; deaths don't lower it, unlike totalUnitNumber.
    MaxPopulation = std::max(MaxPopulation, totalUnitNumber);
    ShowSupply();
    for (TrainButton* button : Hud().trainButtons) {
        if (button->type == type) button->UpdateUnitNumber(unitNumber[type]);
    }
    if (totalUnitNumber >= population) {
        AchievementManager::Instance().UpdateAchivement(ACHIEVEMENTTYPE::ACHHIEVEMENT_update_full_population, true);
    }
}

void PlayerControl::SetGlobalOrder(GlobalOrder order) {
    OrderAll(order);
    Hud().EnableOrderButtons();
    EnemyControl& enemy = EnemyControl::Instance();
    if (enemy.aiType == AIType::DEBUG_MIMIC) enemy.SetGlobalOrder(order);
    if (order == GlobalOrder::ATTACK) Lessons::OnAttack(false);
}

void PlayerControl::SetGlobalOrderAttack(bool isPlaySfx) {
    Lessons::OnPlayerAttackOrder();
    // Compared before SetGlobalOrder overwrites globalOrder, so the event comes only on a change
    // to attack; a repeated order still counts in OrderAttackTimes.
    if (globalOrder != GlobalOrder::ATTACK) EvtPlayerCallAttack.Raise();
    SetGlobalOrder(GlobalOrder::ATTACK);
    GameUITutorial::Instance().EvtCallAttack.Raise();
    EnemyControl::Instance().SetInitialPower();
    ++OrderAttackTimes;
    Hud().SetAttack();
    EnemyControl::PlayReinforceClip();
    if (isPlaySfx) PlayOrderSound(GlobalOrder::ATTACK);
}

void PlayerControl::SetGlobalOrderDefend(bool isPlaySfx) {
    FallBack(GlobalOrder::DEFEND, isPlaySfx);
    ++OrderDefenseTimes;
    Hud().SetDefense();
    NewTutorialRetreat::Instance().OnOrderDefense();
}

void PlayerControl::SetGlobalOrderRetreat(bool isPlaySfx) {
    FallBack(GlobalOrder::RETREAT, isPlaySfx);
    ++OrderRetreatTimes;
    Hud().SetWithdraw();
    NewTutorialRetreat::Instance().OnOrderRetreat();
}

void PlayerControl::FallBack(GlobalOrder order, bool isPlaySfx) {
    // This needs the old order too: going from DEFEND to RETREAT cancels no attack and raises
    // nothing.
    if (globalOrder == GlobalOrder::ATTACK) EvtPlayerCancelAttack.Raise();
    SetGlobalOrder(order);
    if (isPlaySfx) PlayOrderSound(order);
}

void PlayerControl::PlayOrderSound(GlobalOrder order) {
    SoundManager::Instance().PlaySfxNoRewind(lstSfxOrder.at(ToInt(order)));
}

// The saved flag goes at once, so that the advantage is paid for this battle alone, however it ends.
void PlayerControl::TakeUpAdvantage() {
    Settings& settings = The<Settings>();
    if (settings.GetInt(Const::WATCH_VIDEO_CONFIRM) != 1) return;
    settings.SetInt(Const::WATCH_VIDEO_CONFIRM, 0);
    GrantAdvantage();
}

void PlayerControl::GrantAdvantage() {
    AddGold(kAdvantageGold);
    UpdatePopulation(kAdvantageSupply);
    advantageTroopsDue_ = true;
}

void PlayerControl::CheckAdvantage() {
    // The flag is cleared as it is read, so further calls send nothing until GrantAdvantage sets
    // it again.
    if (std::exchange(advantageTroopsDue_, false)) SendAdvantageTroops();
}

void PlayerControl::SendAdvantageTroops() {
    GameManager::Instance().SendThroughPortal(
        {.type = UnitType::SWORD, .count = kAdvantageSwordmen, .interval = kAdvantageInterval});
}

}  // namespace game
