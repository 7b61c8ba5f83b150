#include "battle_ui/effects/Register.h"

#include "battle_ui/hud/GameUIManager.h"
#include "battle_ui/hud/HPPanelManager.h"
#include "battle_ui/hud/LevelNotice.h"
#include "battle_ui/hud/PlayerUnitOrderBoardUI.h"
#include "battle_ui/hud/PowerDisplay.h"
#include "battle_ui/hud/TrainButton.h"
#include "battle_ui/pause/PopupPause.h"
#include "battle_ui/results/PopupEndgameLandscape.h"
#include "battle_ui/results/PopupStoryEnd.h"
#include "battle_ui/results/ResultBanner.h"
#include "foundation/Catalogue.h"

namespace game {

void RegisterBattleUi(Catalogue& catalogue) {
    RegisterEffects(catalogue);
    catalogue.AddComponents<GameUIManager, HPPanelManager, LevelNotice, PlayerUnitOrderBoardUI, PowerDisplay,
                            TrainButton, ResultBanner>();
    catalogue.AddPopup<PopupPause>([] { PopupPause::Instance().Show(); });
    catalogue.AddPopup<PopupStoryEnd>([] { PopupStoryEnd::Instance().Show(); });
    catalogue.AddPopup<PopupEndgameLandscape>([] { PopupEndgameLandscape::Instance().ShowVictoryCombat(Level()); });
}

}  // namespace game
