/*
 * Teaches retreat and defence in three steps, each opened by its own call after a short lead-in;
 * no step starts the next. Enter records the step and shows its text, and the two order steps then
 * ask for their order once the board has come in. The OnOrder methods answer the player's order
 * and close the board. All later actions of a step share pending_, so at most one is waiting.
 */
#include "home/tutorials/NewTutorialRetreat.h"

#include "battle/army/PlayerControl.h"
#include "engine/storage/Settings.h"
#include "foundation/language/GameLanguage.h"
#include "home/tutorials/NewTutorialManager.h"
#include "online/account/FacebookLoginManager.h"

namespace game {
namespace {

constexpr char kDoneKey[] = "TUTORIAL_RETREAT";
constexpr float goldAddedNumber = 1000;
constexpr float kLeadInSeconds = 1;
constexpr float kNoticeSeconds = 2;

}  // namespace

bool NewTutorialRetreat::IsComplete() {
    // Only the key's presence counts, not its value.
    return The<Settings>().HasKey(kDoneKey);
}

void NewTutorialRetreat::TutorialRetreatComplete() {
    The<Settings>().SetInt(kDoneKey, 1);
    FacebookLoginManager::Instance().SaveProgress(kDoneKey);
}

void NewTutorialRetreat::TutorialRetreatStart() {
    Delay(kLeadInSeconds, [this] { StepNoticePrepareDefense(); });
}

void NewTutorialRetreat::ShowOrderRetreat() {
    Delay(kLeadInSeconds, [this] { StepOrderRetreat(); });
}

void NewTutorialRetreat::ShowOrderDefense() {
    Delay(kLeadInSeconds, [this] { StepOrderDefense(); });
}

void NewTutorialRetreat::StepNoticePrepareDefense() {
    Enter(Step::PrepareDefense, "tut_retreat_1");
    HideBoardAfter(kNoticeSeconds);
}

void NewTutorialRetreat::StepOrderRetreat() {
    // Blocked before the board appears, so that no order button responds until AskForOrder enables
    // the retreat button 0.6 seconds later.
    NewTutorialManager::BlockAllOrders();
    Enter(Step::OrderRetreat, "tut_retreat_2");
    AskSoonFor(GlobalOrder::RETREAT);
}

void NewTutorialRetreat::StepOrderDefense() {
    Enter(Step::OrderDefense, "tut_retreat_3");
    AskSoonFor(GlobalOrder::DEFEND);
}

void NewTutorialRetreat::OnOrderRetreat() {
    NewTutorialManager::Instance().HideHandRight();
    // The hand goes at any retreat order, but the board only in this step, since it may be showing
    // another step's text.
    if (currentStep == Step::OrderRetreat) HideBoardAfter(NewTutorialManager::kLingerSeconds);
}

void NewTutorialRetreat::OnOrderDefense() {
    NewTutorialManager::Instance().HideHandRight();
    // The step is tested first, so a defend order given too early doesn't use up the reward. After
    // that the exchange lets the 1000 gold through once, however often the order is repeated.
    if (currentStep != Step::OrderDefense || std::exchange(isDefenseOrdered, true)) return;
    PlayerControl::Instance().AddGold(goldAddedNumber);
    HideBoardAfter(NewTutorialManager::kLingerSeconds);
}

void NewTutorialRetreat::Enter(Step step, std::string_view textKey) {
    currentStep = step;
    // Drops what the former step still had waiting; the notice's two-second timer could otherwise
    // hide this step's new board.
    pending_.Stop();
    NewTutorialManager::Instance().ShowTutorialBoardMessage(Localize(textKey));
}

void NewTutorialRetreat::AskSoonFor(GlobalOrder order) {
    pending_ = Delay(NewTutorialManager::kBoardSeconds, [order] { NewTutorialManager::Instance().AskForOrder(order); });
}

void NewTutorialRetreat::HideBoardAfter(float seconds) {
    // An order given before the board has settled also cancels the pending AskForOrder, so the
    // hand doesn't appear for an order already obeyed.
    pending_.Stop();
    pending_ = Delay(seconds, [] { NewTutorialManager::Instance().HideTutorialBoardMessage(); });
}

}  // namespace game
