/*
 * Teaches the player to mine, train swordmen and attack, in nine steps that run strictly upwards
 * through Next. The board's OK button leaves steps 1, 4 and 7, the first training order leaves 2
 * and 5, the last expected spawn leaves 3 and 6, and the attack order leaves 8. Orders and spawns
 * are counted separately because a unit comes out some time after it was ordered. Enter does the
 * work of each step, including pausing the battle behind a board and resuming it afterwards.
 */
#include "home/older/tutorials/TutorialMiner.h"

#include "battle_ui/hud/GameUIManager.h"
#include "battle_ui/hud/TrainButton.h"
#include "home/tutorials/GameUITutorial.h"

namespace game {
namespace {

constexpr char kMineTitle[] = "MINE YOUR GOLD!";
constexpr char kMineText[] = "You need to mine Gold right now!\nLet's call 4 Miners!";
constexpr char kTroopsTitle[] = "TRAIN YOUR TROOPS!";
constexpr char kTroopsText[] = "Now use Gold to train your own troops to protect your empire!!";
constexpr char kFightTitle[] = "LET'S FIGHT!";
constexpr char kFightText[] = "Your army is getting stronger, attack your enemy now!";

GameUITutorial& Hub() {
    return GameUITutorial::Instance();
}

void ShowHand(bool shown) {
    Hub().SetVisible("hand", shown);
}

}  // namespace

void TutorialMiner::OnCreate() {
    OnTap("boardObj/btnOk", [this] { OnOKClick(); });
    // Both subscriptions are made before the lesson begins; the handlers ignore what they hear
    // while step is still 0.
    Hub().EvtTrainUnit.Subscribe(*this, [this](UnitType type) { HandleTrain(type); });
    Hub().EvtSpawnUnit.Subscribe(*this, [this](UnitType type) { HandleSpawn(type); });
}

// The hub outlives no battle, but a lesson that ends first must not be called any more.
void TutorialMiner::OnDestroy() {
    // The hub may already have been destroyed, so it is looked up without being required. The
    // attack event is dropped too, in case the lesson ends during step 8.
    if (GameUITutorial* hub = GameUITutorial::Existing()) {
        hub->EvtTrainUnit.Unsubscribe(*this);
        hub->EvtSpawnUnit.Unsubscribe(*this);
        hub->EvtCallAttack.Unsubscribe(*this);
    }
}

void TutorialMiner::Begin() {
    // Counts start at zero here, so units spawned before the lesson began do not count towards its
    // goals.
    dictCountClickTrain = {{UnitType::MINER, 0}, {UnitType::SWORD, 0}};
    dictCountUnit = {{UnitType::MINER, 0}, {UnitType::SWORD, 0}};
    Enter(1);
}

void TutorialMiner::OnOKClick() {
    SetVisible("boardObj", false);
    Next();
}

void TutorialMiner::Next() {
    Enter(step + 1);
}

void TutorialMiner::Enter(int entered) {
    step = entered;
    switch (step) {
        case 1:
            PauseGame();
            ShowBoard(kMineTitle, kMineText);
            Hub().SetMaskOn();
            ShowHudPart("buttonPause", false);
            BeginReport(TutorialName::TutMiner);
            break;
        case 2:
            // Training runs on game time: a paused battle would never take the order that this step waits for.
            SetVisible("boardObj", false);
            ContinueGame();
            Hub().ShowButtonMiner();
            break;
        case 3:
            // The player is now free to order the remaining miners; the step ends when the last of
            // them has spawned, not when it is ordered.
            Hub().SetMaskOff();
            ContinueGame();
            break;
        case 4:
            Hub().SetMaskOn();
            ShowBoard(kTroopsTitle, kTroopsText);
            PauseGame();
            CompleteReport(TutorialName::TutMiner);
            BeginReport(TutorialName::TutTroop);
            break;
        case 5:
            SetVisible("boardObj", false);
            ContinueGame();
            Hub().ShowButtonSword();
            break;
        case 6:
            Hub().SetMaskOff();
            ContinueGame();
            break;
        case 7:
            Hub().SetMaskOn();
            ShowBoard(kFightTitle, kFightText);
            PauseGame();
            CompleteReport(TutorialName::TutTroop);
            BeginReport(TutorialName::TutAttack);
            break;
        case 8:
            // The pause from step 7 is still in force: the battle waits for the attack order and
            // resumes in step 9.
            Hub().ShowButtonAttack();
            // Subscribed only at this step, so an earlier attack order cannot end the lesson.
            Hub().EvtCallAttack.Subscribe(*this, [this] { HandleAttack(); });
            break;
        case 9:
            Hub().SetMaskOff();
            ContinueGame();
            SetFlag("unlockTut1", 1);
            SetFlag("FIRST_TIME_OPEN", 1);
            break;
        default: break;
    }
}

void TutorialMiner::HandleTrain(UnitType type) {
    if (step == 0 || (type != UnitType::MINER && type != UnitType::SWORD)) return;
    const int count = ++dictCountClickTrain[type];
    // The first order of a kind ends the step that asked for it: a miner takes step 2 to 3, a
    // swordman takes 5 to 6. The step is checked too, so a first order given at another time moves
    // nothing.
    if (count == 1 && step == (type == UnitType::MINER ? 2 : 5)) {
        Next();
        ShowHand(true);
    }
    // With enough miners ordered, the hand goes and the miner button is disabled, which leaves the
    // gold for the swordmen. The button comes back once those have spawned.
    if (type == UnitType::MINER && count == kMiners) {
        ShowHand(false);
        GameUIManager::Instance().TrainButtonOf(UnitType::MINER).SetEnabled("", false);
    }
    if (type == UnitType::SWORD && count == kSwordmen) ShowHand(false);
}

void TutorialMiner::HandleSpawn(UnitType type) {
    if (step == 0 || (type != UnitType::MINER && type != UnitType::SWORD)) return;
    const int count = ++dictCountUnit[type];
    // Independent of the step: the camera takes a swordman at this count unless it already has a
    // target.
    if (type == UnitType::SWORD && count == kSwordmanFollowed) FollowFirst(UnitType::SWORD);
    // Equality and the step together make this fire at most once; swordmen beyond the goal do not
    // advance the lesson again.
    if (type == UnitType::SWORD && count == kSwordmen && step == 6) {
        GameUIManager::Instance().TrainButtonOf(UnitType::MINER).SetEnabled("", true);
        Next();
    }
    // The last miner of the goal takes step 3 to 4, which pauses the battle and opens the troops
    // board.
    if (type == UnitType::MINER && count == kMiners && step == 3) Next();
}

void TutorialMiner::HandleAttack() {
    // Dropped first, so that further attack orders in the battle no longer reach the lesson.
    Hub().EvtCallAttack.Unsubscribe(*this);
    FollowFirst(UnitType::SWORD);
    CompleteReport(TutorialName::TutAttack);
    Next();
}

}  // namespace game
