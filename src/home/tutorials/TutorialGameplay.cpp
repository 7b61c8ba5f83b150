/*
 * Leads the player through the first battle as one long routine: train miners, train swordsmen,
 * order the attack, then read two notices. The routine waits on counters and a flag, which the
 * train buttons and the attack order change through TutorialGameplayTrainUnits and
 * TutorialGameplayAttack. currentStep decides which taps are accepted and which are counted. The
 * routine does not write the done key itself; that is left to TutorialGameplayComplete.
 */
#include "home/tutorials/TutorialGameplay.h"

#include "battle/army/PlayerControl.h"
#include "engine/storage/Settings.h"
#include "foundation/language/GameLanguage.h"
#include "foundation/sound/SoundManager.h"
#include "home/tutorials/NewTutorialManager.h"

namespace game {
namespace {

constexpr char kDoneKey[] = "TUTORIAL_GAMEPLAY";
constexpr char kRefusalClip[] = "battle/train_refused";
constexpr float kSwordsmenGold = 1500;

constexpr float kAfterTrainingSeconds = 3;
constexpr float kAfterAttackSeconds = 2;
constexpr float kSwipeSeconds = 4;
constexpr float kAfterSwipeSeconds = 1;
constexpr float kLastNoticeSeconds = 2;

}  // namespace

bool TutorialGameplay::IsComplete() {
    return The<Settings>().HasKey(kDoneKey);
}

void TutorialGameplay::TutorialGameplayComplete() {
    The<Settings>().SetInt(kDoneKey, 1);
}

void TutorialGameplay::TutorialGameplayStart() {
    // The help button brings the level message back, and confirming it again must not start the lessons over.
    if (currentStep == Step::Waiting) StartRoutine(Lessons());
}

Routine TutorialGameplay::Lessons() {
    // The step stays at TrainMiners through the pauses after the third miner, so swordsmen are
    // refused until the next step is set.
    currentStep = Step::TrainMiners;
    NewTutorialManager::BlockAllOrders();
    co_await AskForTraining(UnitType::MINER);

    currentStep = Step::TrainSwordsmen;
    // The gold is given once, just before the swordsmen are asked for.
    PlayerControl::Instance().AddGold(kSwordsmenGold);
    co_await AskForTraining(UnitType::SWORD);

    co_await AskForAttack();
    co_await Notices();
}

Routine TutorialGameplay::AskForTraining(UnitType type) {
    NewTutorialManager& guide = NewTutorialManager::Instance();
    guide.ShowTutorialBoardMessage(TrainingText(type));
    guide.UpdateHandLeftPos(type);
    // The hand comes later than the board. A quick player can meet the goal before it shows.
    Task hand = Delay(NewTutorialManager::kBoardSeconds, [&guide] { guide.ShowHandLeft(); });
    co_await Until([this, type] { return HasEnough(type); });

    co_await Seconds(NewTutorialManager::kLingerSeconds);
    // The delay is stopped before the hand is hidden, or a hand still due could appear after its
    // lesson has closed.
    hand.Stop();
    guide.HideTutorialBoardMessage();
    guide.HideHandLeft();
    co_await Seconds(kAfterTrainingSeconds);
}

Routine TutorialGameplay::AskForAttack() {
    NewTutorialManager& guide = NewTutorialManager::Instance();
    currentStep = Step::OrderAttack;
    guide.ShowTutorialBoardMessage(Localize("tut_gameplay_3"));
    Task hand = Delay(NewTutorialManager::kBoardSeconds, [&guide] { guide.AskForOrder(GlobalOrder::ATTACK); });
    co_await Until([this] { return isAttackOrdered; });

    co_await Seconds(NewTutorialManager::kLingerSeconds);
    hand.Stop();
    guide.HideTutorialBoardMessage();
    guide.HideHandRight();
    co_await Seconds(kAfterAttackSeconds);
}

Routine TutorialGameplay::Notices() {
    NewTutorialManager& guide = NewTutorialManager::Instance();
    currentStep = Step::Swipe;
    guide.ShowTutorialBoardMessage(Localize("tut_gameplay_4"));
    co_await Seconds(NewTutorialManager::kBoardSeconds);
    guide.ShowHandSwipe();
    co_await Seconds(kSwipeSeconds);
    guide.HideTutorialBoardMessage();
    guide.HideHandSwipe();
    co_await Seconds(kAfterSwipeSeconds);

    currentStep = Step::DestroyStatue;
    // Miners have been blocked since the third one was trained, and only here may they be trained
    // again.
    blockTrainMiner = false;
    guide.ShowTutorialBoardMessage(Localize("tut_gameplay_5"));
    co_await Seconds(kLastNoticeSeconds);
    guide.HideTutorialBoardMessage();
}

bool TutorialGameplay::TutorialGameplayTrainUnits(UnitType type) {
    // Once the key exists, no tap is refused or counted any more.
    if (IsComplete()) return true;
    if (!Accepts(type)) {
        SoundManager::Instance().PlaySfxNoRewind(kRefusalClip);
        NewTutorialManager::Instance().MentionTutorialBoardMessage();
        return false;
    }
    Count(type);
    return true;
}

void TutorialGameplay::TutorialGameplayAttack() {
    // An attack ordered before this step is ignored, so it can't answer a question that has not
    // been asked.
    if (currentStep == Step::OrderAttack) isAttackOrdered = true;
}

bool TutorialGameplay::Accepts(UnitType type) const {
    if (type == UnitType::SWORD) return currentStep != Step::TrainMiners;
    // Kinds other than miners and swordsmen are let through at every step, and Count leaves them
    // out.
    return type != UnitType::MINER || !blockTrainMiner;
}

void TutorialGameplay::Count(UnitType type) {
    const bool askedFor = (type == UnitType::MINER && currentStep == Step::TrainMiners) ||
                          (type == UnitType::SWORD && currentStep == Step::TrainSwordsmen);
    // Extra taps in the pause after the goal may still train swordsmen, but the board stays at 12
    // of 12.
    if (!askedFor || HasEnough(type)) return;
    ++(type == UnitType::MINER ? currentMiner : currentSwordsman);
    // The third miner takes the count to 3 and sets the block, so a fourth tap is refused.
    // Counting swordsmen works out the same value again and keeps it set.
    blockTrainMiner = HasEnough(UnitType::MINER);
    NewTutorialManager::Instance().UpdateTutorialBoardMessageContent(TrainingText(type));
}

bool TutorialGameplay::HasEnough(UnitType type) const {
    // Any type but MINER is judged by the swordsman count, so callers should pass only the two
    // kinds that have a lesson.
    return type == UnitType::MINER ? currentMiner >= targetMiner : currentSwordsman >= targetSwordsman;
}

std::string TutorialGameplay::TrainingText(UnitType type) const {
    return type == UnitType::MINER ? Localize("tut_gameplay_1", currentMiner, targetMiner)
                                   : Localize("tut_gameplay_2", currentSwordsman, targetSwordsman);
}

}  // namespace game
