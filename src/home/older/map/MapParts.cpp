/*
 * Three small pieces of the level map that work through its singleton and the player's count of
 * cleared levels. Enabling the lock shuts the listed buttons and lets the map pick the flag that
 * answers; disabling it opens them all again. The arrows compare the camera's x with the current
 * flag's x on each update, and the wallet records which currency was tapped as it leaves.
 */
#include "home/older/map/MapParts.h"

#include "foundation/Const.h"
#include "foundation/effects/EffectUIManager.h"
#include "foundation/player/PlayerData.h"
#include "home/older/map/MapCamera.h"
#include "home/older/map/SelecLevelManager.h"

namespace game {
namespace {

// The flags of the first two levels, which the menu tutorials point at.
constexpr int kFirstLessonFlag = 1;
constexpr int kSecondLessonFlag = 2;

}  // namespace

void LockScreen::SetButtonsInteractable(bool interactable) const {
    SelecLevelManager& map = SelecLevelManager::Instance();
    for (const std::string& button : buttons) map.SetEnabled(button, interactable);
}

void LockScreen::OnEnable() {
    SelecLevelManager& map = SelecLevelManager::Instance();
    // Flag() throws past the end of the list, so a map without an index 2 is left alone.
    if (map.FlagCount() <= kSecondLessonFlag) return;
    SetButtonsInteractable(false);
    const int highestLevel = PlayerData::Instance().HighestLevel();
    // With one level cleared only flag 1 gets the block, with two only flag 2, and with any other
    // count neither.
    map.Flag(kFirstLessonFlag).isBlock = highestLevel == kFirstLessonFlag;
    map.Flag(kSecondLessonFlag).isBlock = highestLevel == kSecondLessonFlag;
    map.HandeTut();
}

// Lifting the lock frees both flags; it never leaves a cleared level that cannot be tapped.
void LockScreen::OnDisable() {
    SelecLevelManager* map = SelecLevelManager::Existing();
    if (!map || map->FlagCount() <= kSecondLessonFlag) return;
    SetButtonsInteractable(true);
    map->Flag(kFirstLessonFlag).isBlock = false;
    map->Flag(kSecondLessonFlag).isBlock = false;
    map->HandleCanClick();
}

void ArrowToHighest::OnStart() {
    GetNode().SetActive(PlayerData::Instance().HighestLevel() >= kShownFromLevel);
}

void ArrowToHighest::OnUpdate() {
    const SelecLevelManager* map = SelecLevelManager::Existing();
    if (!map || !map->highestBtn) return;
    const float cameraX = map->Camera().Position();
    const float flagX = map->highestBtn->GetNode().position.x;
    // With the camera exactly on the flag both comparisons fail and neither arrow shows.
    SetVisible("arr2", cameraX < flagX);
    SetVisible("arr1", cameraX > flagX);
}

void BarInSelecMap::OnCreate() {
    OnTap("", [this] { HandleOnClick(); });
}

void BarInSelecMap::HandleOnClick() const {
    LoadScene(Const::SCENE_HOME);
    EffectUIManager::Instance().actionBar = typeBar == TypeBar::Gem ? 1 : 2;
}

}  // namespace game
