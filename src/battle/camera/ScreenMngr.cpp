#include "battle/camera/ScreenMngr.h"

#include "battle/GameManager.h"
#include "battle/army/PlayerControl.h"
#include "battle/flow/Context.h"
#include "battle/levels/Level.h"
#include "battle/stats/BossData.h"
#include "battle/statue/Goal.h"
#include "battle_ui/hud/GameUIManager.h"
#include "battle_ui/hud/PlayerUnitOrderBoardUI.h"
#include "battle_ui/offers/InstantOfferRow.h"
#include "engine/input/Collider.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"
#include "foundation/language/GameLanguage.h"
#include "foundation/popups/PopupManager.h"

namespace game {

namespace {

constexpr float kEdgeMargin = 0.6f;
constexpr float kEndlessEdgeMargin = 3.2f;  // room for the tower

constexpr float kZoomStep = 0.038f;  // a frame
constexpr float kZoomedOut = 8;

constexpr float kPanSeconds = 1;
constexpr float kLookAhead = 4;  // from a statue towards the middle
constexpr float kEnemyEdgeX = 21.5f;
constexpr float kFollowSeconds = 0.1f;

constexpr float kIntroLookAhead = 3;
constexpr float kIntroEnemyX = 16.5f;
constexpr float kIntroLingerSeconds = 1;
constexpr float kIntroBossLingerSeconds = 2.8f;
constexpr float kIntroReturnSeconds = 2;

float EnemyStatueX(float withoutStatue) {
    const Goal* statue = GameManager::Instance().enemyGoal;
    return statue ? statue->x : withoutStatue;
}

bool IsLivePlayerUnit(const UnitBase* unit) {
    return unit && unit->live && !unit->IsEnemy();
}

}  // namespace

void ScreenMngr::OnCreate() {
    mainCamera = &GetNode().Child<Camera>("Camera");
    _oldCameraX = CameraX();
    CalculateScreenScale();
}

void ScreenMngr::ActiveScreen() {
    isStart = true;
    block = true;
}

void ScreenMngr::OnUpdate() {
    const bool listens = GameManager::Instance().isPlaying() && !PopupManager::Instance().hasPopupShowing;
    if (!listens || block) gestures_.Release();
    if (listens) {
        if (std::exchange(isStart, false)) {
            StartRoutine(Intro());
        } else if (!block) {
            HandleTouch();
        }
        StepZoomAnimation();
    }
    // The window can change its shape at any time, also during a pause.
    CalculateScreenScale();
    SetCameraX(CameraX());
}

void ScreenMngr::CalculateScreenScale() {
    const Vec2 screen = The<Screen>().size;
    sScreenRatio = screen.x / screen.y;
    sScreenHeight = 2 * _cameraZoom;
    sScreenWidth = sScreenHeight * sScreenRatio;
    sTouchScale = sScreenWidth / screen.x;
    const float margin = InEndless() ? kEndlessEdgeMargin : kEdgeMargin;
    _cameraLimit = std::max((GameManager::Instance().FIELD_W - sScreenWidth) / 2 + margin, 0.0f);
    mainCamera->halfHeight = _cameraZoom;
}

void ScreenMngr::SetCameraX(float x) {
    GetNode().position.x = std::clamp(x, -_cameraLimit, _cameraLimit);
    MoveBackGround();
}

void ScreenMngr::MoveBackGround() {
    sCameraMoveAmount = CameraX() - std::exchange(_oldCameraX, CameraX());
    if (sCameraMoveAmount != 0) changeAmount.Raise(sCameraMoveAmount);
}

void ScreenMngr::HandleTouch() {
    const CameraGestures::Step step = gestures_.Read(sTouchScale);
    if (step.press) HandleTap(*step.press);
    _cameraZoom = std::clamp(_cameraZoom + step.zoom, CAMERA_MIN_ZOOM, CAMERA_MAX_ZOOM);
    GetNode().position.x += step.pan;
}

// A tapped unit stands still until the next press. A press on the HUD leaves the order board as it is.
void ScreenMngr::HandleTap(Vec2 pixel) {
    if (IsLivePlayerUnit(followObj.Get())) followObj->state = UnitState::FORMATION;
    followObj = nullptr;
    isFollow = false;
    if (The<Ui>().IsOverWidget(pixel)) return;

    const Collider* hit = ColliderAt(mainCamera->ScreenToWorld(pixel));
    if (!hit) return PlayerUnitOrderBoardUI::Instance().Hide();
    UnitBase* unit = hit->GetNode().FindAbove<UnitBase>();  // a unit's hit box counts as the unit
    if (!unit || unit->GetNode().tag != "Unit") return;
    followObj = unit;
    if (!IsLivePlayerUnit(followObj.Get())) return;
    PlayerUnitOrderBoardUI::Instance().Show(*followObj);
    followObj->state = UnitState::NONE;
}

void ScreenMngr::StepZoomAnimation() {
    if (zoomAnimation_ == ZoomAnimation::None) return;
    const bool outwards = zoomAnimation_ == ZoomAnimation::Out;
    isFollow = false;
    _cameraZoom = std::clamp(_cameraZoom + (outwards ? kZoomStep : -kZoomStep), CAMERA_MIN_ZOOM, CAMERA_MAX_ZOOM);
    lockBg = outwards ? _cameraZoom <= kZoomedOut : _cameraZoom > CAMERA_DEFAULT_ZOOM;
    if (lockBg) return;
    zoomAnimation_ = ZoomAnimation::None;
    zoomedOut_ = outwards;
}

// Pans may overlap. The newest has the last word in each frame, and each still comes to its own end.
Tween ScreenMngr::PanTo(float targetX, float seconds) {
    return Tween(*this, seconds).Value(CameraX(), targetX, [this](float x) { SetCameraX(x); });
}

// A look at the enemy, back home, and then the word that opens the battle. No other pan calls it off, since it is what
// hands the HUD to the player.
Routine ScreenMngr::Intro() {
    GameManager& game = GameManager::Instance();
    GameUIManager::Instance().SetBoosterEnabled(false);
    co_await PanTo(EnemyStatueX(kIntroEnemyX) - kIntroLookAhead, kPanSeconds);
    co_await Seconds(BossData::Instance().IsBossLevel() ? kIntroBossLingerSeconds : kIntroLingerSeconds);
    co_await PanTo(game.playerGoal->x + kIntroLookAhead, kIntroReturnSeconds);
    GameUIManager::Instance().SetBoosterEnabled(true);
    GameUIManager::Instance().HideMask();
    Unlock();
    if (!game.IsOver()) OpenBattle();
}

// An advantage's swordmen wait for the level message to close, where there is one.
void ScreenMngr::OpenBattle() {
    GameUIManager& hud = GameUIManager::Instance();
    if (InStory()) {
        hud.ShowLevelMessage(Localize(GameManager::Instance().level->levelMessage), [this] {
            if (BossData::Instance().IsBossLevel()) PlusSize();
        });
    } else if (InEndless()) {
        hud.ShowLevelMessage(Localize("notice_campaign_goal"));
    } else {
        PlayerControl::Instance().CheckAdvantage();
        InstantOfferRow::Instance().CheckPlayerMoreAdvantages();
    }
}

Tween ScreenMngr::PanToEnemyGoal() {
    isFollow = false;
    return PanTo(EnemyStatueX(kEnemyEdgeX) - kLookAhead, kPanSeconds);
}

void ScreenMngr::MoveToEnemyGoal() {
    PanToEnemyGoal();
}

void ScreenMngr::MoveToEnemyGoalRefocement() {
    PanToEnemyGoal().Then([] {
        const GameManager& game = GameManager::Instance();
        if (game.Level_Type() != LevelType::kSurvival2 && !game.IsOver())
            GameUIManager::Instance().ShowReinforcementMessage();
    });
}

void ScreenMngr::MoveToMyGoal(Action callback) {
    isFollow = false;
    StartRoutine(PanHome(std::move(callback)));
}

// The pan is over as soon as the camera meets the end of the field.
Routine ScreenMngr::PanHome(Action callback) {
    Task pan = PanTo(GameManager::Instance().playerGoal->x + kLookAhead, kPanSeconds);
    do {
        co_await NextFrame();
    } while (pan.IsRunning() && CameraX() > -_cameraLimit);
    pan.Stop();
    Call(callback);
}

void ScreenMngr::MoveToAPoint(float targetX) {
    PanTo(targetX, kPanSeconds);
}

// One step of a critically damped spring that starts from rest.
void ScreenMngr::Follow(const UnitBase* unit) {
    if (!IsLivePlayerUnit(unit) || !unit->IsActive()) {
        isFollow = false;
        return;
    }
    const float phase = 2 * DeltaTime() / kFollowSeconds;
    SetCameraX(unit->x + (CameraX() - unit->x) * (1 + phase) * std::exp(-phase));
}

}  // namespace game
