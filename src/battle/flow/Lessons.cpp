/*
 * Decides which tutorial or gift belongs to the current level and starts it, at once or after a
 * delay. The battle calls in at fixed moments, and each entry point checks the level id, and
 * mostly the player's progress too, before it acts. The level must be set before any of them is
 * called, as LevelId reads it without a check.
 */
#include "battle/flow/Lessons.h"

#include "battle/GameManager.h"
#include "battle/army/PlayerControl.h"
#include "battle/flow/Context.h"
#include "battle/levels/Level.h"
#include "battle_ui/offers/InstantOfferRow.h"
#include "foundation/player/PlayerData.h"
#include "home/story/ChapterData.h"
#include "home/tutorials/NewTutorialRetreat.h"
#include "home/tutorials/StoryIntro.h"
#include "home/tutorials/TutorialGameplay.h"

namespace game::Lessons {

namespace {

constexpr int kBasicsLevel = 1;
constexpr int kRetreatLevel = 2;
constexpr int kBoosterLevel = 3;
constexpr int kFreeMageLevel = 4;
constexpr int kFreeGiantLevel = 5;
constexpr int kDefenseLessonWave = 2;

constexpr float kShortDelay = 1;
constexpr float kLongDelay = 2;

int LevelId() {
    return GameManager::Instance().level->id;
}

bool IsNextLevel(int id) {
    // True while the level is the first one not yet cleared: level 2 passes with a highest level
    // of 1, but not on a replay with 2. OnStoryWin therefore has to run before the win raises the
    // highest level.
    return LevelId() == id && PlayerData::Instance().HighestLevel() == id - 1;
}

bool TeachesBasics() {
    return IsNextLevel(kBasicsLevel) && !TutorialGameplay::IsComplete();
}

bool TeachesRetreat() {
    return IsNextLevel(kRetreatLevel) && !NewTutorialRetreat::IsComplete();
}

// A lesson that is still waiting when the battle ends is dropped.
void After(float seconds, Action lesson) {
    GameManager::Instance().Delay(seconds, [lesson = std::move(lesson)] {
        if (!GameManager::Instance().IsOver()) lesson();
    });
}

void ShowBoosterLesson() {
    StoryIntro::Instance().ShowTutorialBooster();
}

void OfferFreeTroops(UnitType type) {
    InstantOfferRow::Instance().ShowInstantTroops(true, type);
}

}  // namespace

void OnLevelMessageConfirmed() {
    if (TeachesBasics()) After(kShortDelay, [] { TutorialGameplay::Instance().TutorialGameplayStart(); });
    if (TeachesRetreat() && InStory()) NewTutorialRetreat::Instance().TutorialRetreatStart();
}

void OnAttack(bool byEnemy) {
    // The exchange marks the first attack as spent even if no lesson follows from it, so a later
    // attack never gets this far.
    if (std::exchange(PlayerControl::Instance().isDisplayTutorial, true)) return;
    const int id = LevelId();
    if (ChapterData::Instance().IsLevelUnlockedIn(1, id, STORYMODE::NORMAL)) return;
    // The retreat and booster lessons answer an enemy attack, while the free troops below come
    // whichever side attacks first.
    if (byEnemy && id == kRetreatLevel) After(kShortDelay, [] { NewTutorialRetreat::Instance().ShowOrderRetreat(); });
    if (byEnemy && id == kBoosterLevel) After(kLongDelay, ShowBoosterLesson);
    if (id == kFreeMageLevel) After(kLongDelay, [] { OfferFreeTroops(UnitType::MAGE); });
    if (id == kFreeGiantLevel) After(kLongDelay, [] { OfferFreeTroops(UnitType::GIANT); });
}

void OnPlayerAttackOrder() {
    TutorialGameplay::Instance().TutorialGameplayAttack();
    // When the player strikes first on the booster level, OnAttack shows no lesson for it, so the
    // order itself brings the lesson.
    if (LevelId() == kBoosterLevel) After(kShortDelay, ShowBoosterLesson);
}

void OnWaveSent(int waveNumber) {
    if (waveNumber == kDefenseLessonWave && TeachesRetreat()) NewTutorialRetreat::Instance().ShowOrderDefense();
}

void OnStoryWin() {
    if (TeachesBasics()) TutorialGameplay::TutorialGameplayComplete();
    if (TeachesRetreat()) NewTutorialRetreat::TutorialRetreatComplete();
}

}  // namespace game::Lessons
