/*
 * Closes the stacked popups through the Hide overload that takes an action, which passes by
 * overrides such as PopupConfirm::Hide, and then loads the scene. The backdrop is drawn ahead only
 * when a level is set.
 */
#include "online/pvp/PvpBattle.h"

#include "battle_ui/backdrop/Background.h"
#include "foundation/Const.h"
#include "foundation/effects/EffectUIManager.h"
#include "foundation/popups/PopupManager.h"
#include "online/pvp/PvpLevelData.h"

namespace game {

void LoadPvpBattle() {
    for (BasePopup* popup : PopupManager::Instance().Stack()) popup->Hide(Action{});
    LoadScene(Const::SCENE_GAME);
}

void DrawPvpBattlefieldAhead() {
    if (const auto& level = PvpLevelData::Instance().pvpLevelData) {
        Background::DrawAhead(EffectUIManager::Instance(), level->mapId);
    }
}

}  // namespace game
