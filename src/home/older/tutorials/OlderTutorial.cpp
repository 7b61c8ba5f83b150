/*
 * Holds what the step lessons have in common and starts each of them at the right moment. OnStart
 * launches a routine that waits for the level message to come and go and for play to begin, then
 * calls the lesson's own Begin. From there the lesson drives the helpers here, most of which pass
 * straight on to the battle, camera or HUD singletons. The one piece of state is the unit the
 * lesson made the camera follow, which OnUpdate keeps up until something else takes the camera.
 */
#include "home/older/tutorials/OlderTutorial.h"

#include "battle/GameManager.h"
#include "battle/army/Formation.h"
#include "battle/camera/ScreenMngr.h"
#include "battle/field/UnitManager.h"
#include "battle_ui/hud/GameUIManager.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Widgets.h"
#include "foundation/analytics/GlobalEventManager.h"
#include "units/base/UnitBase.h"

namespace game {
namespace {

constexpr float kSettleSeconds = 0.5f;  // after the level message has gone

}  // namespace

void OlderTutorial::OnStart() {
    StartRoutine(WaitForPlay());
}

// The battle opens with a look at the enemy and the level message; the lesson begins once both are out of the way.
Routine OlderTutorial::WaitForPlay() {
    const auto messageShown = [] { return GameUIManager::Instance().IsVisible("messageObj"); };
    // Waiting for the message to appear comes first: before it is up, "not visible" is already
    // true, and the second wait could end before the message was ever shown.
    co_await Until(messageShown);
    co_await Until([messageShown] { return !messageShown() && GameManager::Instance().isPlaying(); });
    co_await Seconds(kSettleSeconds);
    Begin();
}

void OlderTutorial::OnUpdate() {
    ScreenMngr* camera = ScreenMngr::Existing();
    if (!followed_ || !camera) return;
    // The lesson keeps its hold only while the camera still follows the very unit it was given.
    // Once following is switched off or the target differs, the lesson lets go for good, until
    // FollowFirst picks a unit again.
    if (!camera->isFollow || camera->followObj.Get() != followed_) {
        followed_ = nullptr;  // the player took the camera
        return;
    }
    // The follow is renewed on every update for as long as the check above holds.
    camera->Follow(followed_);
}

void OlderTutorial::BeginReport(TutorialName name) {
    GlobalEventManager::Instance().OnTutorialBegin(name);
}

void OlderTutorial::CompleteReport(TutorialName name) {
    GlobalEventManager::Instance().OnTutorialComplete(name);
}

void OlderTutorial::FireEvent(TutorialName name) {
    GlobalEventManager::Instance().OnFireEvent(name);
}

void OlderTutorial::SetFlag(std::string_view key, int value) {
    The<Settings>().SetInt(key, value);
}

void OlderTutorial::PauseGame() {
    GameManager::Instance().PauseGame();
}

void OlderTutorial::ContinueGame() {
    GameManager::Instance().ContinueGame();
}

void OlderTutorial::FreezeUnits(bool frozen) {
    GameManager& game = GameManager::Instance();
    frozen ? game.StopUnitAction() : game.StartUnitAction();
}

void OlderTutorial::BlockCamera(bool blocked) {
    ScreenMngr& camera = ScreenMngr::Instance();
    blocked ? camera.Lock() : camera.Unlock();
}

void OlderTutorial::SetPlaying(bool playing) {
    GameManager::Instance().SetPlaying(playing);
}

// Takes the first living unit of the type in the order of the formation's list. Returns null when
// the player's army has no formation or no such unit is alive, so callers have to check.
UnitBase* OlderTutorial::FirstInRanks(UnitType type) {
    const Formation* ranks = GameManager::Instance().playerUnit->formation;
    if (!ranks) return nullptr;
    for (UnitBase* unit : ranks->unitList())
        if (unit->type == type && unit->live) return unit;
    return nullptr;
}

void OlderTutorial::FollowFirst(UnitType type) {
    ScreenMngr& camera = ScreenMngr::Instance();
    // A camera that already has a target keeps it, which makes repeated calls harmless: a lesson
    // may call this for each new swordman and only the first call takes effect.
    if (camera.isFollow && camera.followObj) return;
    UnitBase* unit = FirstInRanks(type);
    if (!unit) return;
    // These three go together: OnUpdate compares the camera's target and follow flag with
    // followed_, and would drop the unit on the next update if they disagreed.
    camera.followObj = unit;
    camera.isFollow = true;
    followed_ = unit;
}

void OlderTutorial::ShowHudPart(std::string_view name, bool shown) {
    GameUIManager::Instance().SetVisible(name, shown);
}

void OlderTutorial::ShowOrderButton(GlobalOrder order, bool shown) {
    GameUIManager::Instance().OrderButton(order).SetVisible(shown);
}

void OlderTutorial::SetOrderInteractable(GlobalOrder order, bool interactable) {
    GameUIManager::Instance().OrderButton(order).SetEnabled(interactable);
}

void OlderTutorial::ShowStep(int step, int count) const {
    // Panels are numbered from 1, so step 3 of 7 shows "step3" and hides the other six, while step
    // 0 matches none and hides them all.
    for (int each = 1; each <= count; ++each) SetVisible(fmt::format("step{}", each), each == step);
}

void OlderTutorial::ShowBoard(const char* title, const char* message) const {
    SetPlainText("boardObj/tvTutoName", title);
    SetPlainText("boardObj/tvMessage", message);
    SetVisible("boardObj", true);
}

}  // namespace game
