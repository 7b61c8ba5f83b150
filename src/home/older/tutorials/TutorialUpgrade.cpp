/*
 * Writes both settings at the start and not at the tap, so they hold even if the hint is never
 * tapped away; the tap only reports completion and removes the node.
 */
#include "home/older/tutorials/TutorialUpgrade.h"

#include "engine/storage/Settings.h"
#include "foundation/analytics/GlobalEventManager.h"

namespace game {

void TutorialUpgrade::OnCreate() {
    OnTap("btnOk", [this] { HandleOnClick(); });
}

void TutorialUpgrade::OnStart() {
    GlobalEventManager::Instance().OnTutorialBegin(TutorialName::TutUpgrade);
    The<Settings>().SetInt("unlockTut5", 1);
    The<Settings>().SetInt("suportTut5", 0);
}

void TutorialUpgrade::HandleOnClick() {
    GlobalEventManager::Instance().OnTutorialComplete(TutorialName::TutUpgrade);
    GetNode().Destroy();
}

}  // namespace game
