/*
 * Runs the banner that interrupts a battle, for the enemy's reinforcements or for a story.
 * Enabling it starts the slide, and the battle pauses when the slide is done. A tap on the button
 * leads to Dismiss, which hides the banner, resumes the battle and then acts on `story`: it calls
 * the reinforcements, gives orders or just closes the panel. Disabling it undoes the pause and the
 * camera lock, however the banner came to be hidden.
 */
#include "battle/panels/ReinforcementMessage.h"

#include "battle/GameManager.h"
#include "battle/army/PlayerControl.h"
#include "battle/camera/CameraShake.h"
#include "battle/camera/ScreenMngr.h"
#include "battle/enemy/EnemyControl.h"
#include "battle/levels/Level.h"
#include "battle/statue/Goal.h"
#include "battle_ui/hud/GameUIManager.h"
#include "engine/ui/Widget.h"
#include "progression/skins/SkinData.h"

namespace game {

namespace {

constexpr int kMageCase = 2;
constexpr int kLingeringStory = 3;  // another story follows it on the same panel
constexpr int kTrainTroopsStory = 999;

constexpr float kSlideSeconds = 0.5f;
constexpr float kSlideDistance = 2200;
constexpr float kDismissSeconds = 0.2f;

}  // namespace

void ReinforcementMessage::OnCreate() {
    OnTap("btnNoThanks", [this] { NoThanksButton(); });
}

void ReinforcementMessage::OnEnable() {
    Node& banner = Child("banner");
    banner.position.x = -kSlideDistance;
    Tween(*this, kSlideSeconds, Timing::Real).MoveXTo(banner, 0).Eased(Ease::OutCubic);
    // The button stays locked until PauseSoon has paused. Dismissing takes 0.2 seconds and the
    // slide 0.5, so an early tap could resume the battle before the pause came.
    Get<Widget>("btnNoThanks").locked = true;
    StartRoutine(PauseSoon());

    // The story panel gets this text as well; ShowStory or ShowWarningTrainTroops replaces it when
    // called afterwards. Only the enemy's banner moves the camera.
    ShowMessage(CheckCase(), !IsStoryPanel());
    if (Goal* statue = GameManager::Instance().enemyGoal; statue && !IsStoryPanel()) statue->ShowShield();
    ScreenMngr::Instance().Lock();
    CameraShake::Instance().StopVibrate();
}

Routine ReinforcementMessage::PauseSoon() {
    co_await RealSeconds(kSlideSeconds);
    GameManager::Instance().PauseGame();
    Get<Widget>("btnNoThanks").locked = false;
}

// This also runs when the scene ends.
void ReinforcementMessage::OnDisable() {
    // Existing is asked instead of Instance because a manager may already be gone when the scene
    // ends.
    if (GameManager* game = GameManager::Existing()) game->ContinueGame();
    if (ScreenMngr* camera = ScreenMngr::Existing()) camera->Unlock();
}

void ReinforcementMessage::MoveOut() {
    if (IsActive()) StartRoutine(SlideOut());
}

Routine ReinforcementMessage::SlideOut() {
    // The lock keeps a tap during the slide from starting Dismiss. Making the node inactive at the
    // end leads to OnDisable, which resumes the battle.
    Get<Widget>("btnNoThanks").locked = true;
    co_await Tween(*this, kSlideSeconds, Timing::Real).MoveXTo(Child("banner"), -kSlideDistance).Eased(Ease::InCubic);
    GetNode().SetActive(false);
}

int ReinforcementMessage::CheckCase() {
    return GameManager::Instance().GetEnemyTypeUnitList(UnitType::MAGE).empty() ? 1 : kMageCase;
}

void ReinforcementMessage::ShowMessage(int caseNum, bool isMoveToEnemy) {
    Present("reinforcement_message", caseNum == kMageCase ? UnitType::MAGE : UnitType::ARCHER, true);
    if (isMoveToEnemy) ScreenMngr::Instance().MoveToEnemyGoal();
}

void ReinforcementMessage::ShowStory(int number) {
    // This is set before Present, and Dismiss later reads it to decide what follows.
    story = number;
    Present(fmt::format("battle_story_{}", number), UnitType::SPEAR, false);
}

void ReinforcementMessage::ShowWarningTrainTroops() {
    story = kTrainTroopsStory;
    Present("battle_train_troops", UnitType::SPEAR, false);
}

void ReinforcementMessage::Present(const std::string& textKey, UnitType speaker, bool isWarning) const {
    const UnitSkin enemySkin = GameManager::Instance().level->GetEnemySkin();
    SetSprite("portrait", IsStoryPanel() ? SkinData::GetPlayerAvatarUnit(speaker)
                                         : SkinData::GetEnemyAvatarUnit(speaker, enemySkin));
    SetKey("tvReinf", textKey);
    SetVisible("warning", isWarning);
}

void ReinforcementMessage::NoThanksButton() {
    // A second tap while Dismiss is waiting is ignored, so the reinforcements aren't called twice.
    if (!dismissal_.IsRunning()) dismissal_ = StartRoutine(Dismiss());
}

Routine ReinforcementMessage::Dismiss() {
    // The wait is in real time, since the battle is paused.
    co_await RealSeconds(kDismissSeconds);
    GameManager& game = GameManager::Instance();
    if (game.level->id != 0) EnemyControl::PlayReinforceClip();
    GameUIManager::Instance().HideReinforcementMessage();
    game.ContinueGame();

    // The reinforcements are called only after the banner is dismissed, and no story sets them
    // off.
    if (story <= 0) EnemyControl::Instance().DelayCallReinforce();
    if (story == kTrainTroopsStory) {
        PlayerControl::Instance().SetGlobalOrderDefend(false);
        ScreenMngr::Instance().MoveToMyGoal();
    }
    if (story != kLingeringStory) GameUIManager::Instance().HideStoryMessage();
    // Back to 0, so that the next showing counts as reinforcements unless a story is set again.
    story = 0;
}

}  // namespace game
