#include "online/pvp/PvpBattle.h"

#include "foundation/Const.h"
#include "foundation/popups/PopupManager.h"

namespace game {

void LoadPvpBattle() {
    for (BasePopup* popup : PopupManager::Instance().Stack()) popup->Hide(Action{});
    LoadScene(Const::SCENE_GAME);
}

}  // namespace game
