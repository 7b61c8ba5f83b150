/*
 * Enters the components and popups of the battle interface into the catalogue it is given,
 * starting with those that RegisterEffects adds.
 */
#include "battle_ui/effects/Register.h"

#include "battle_ui/hud/ClearOfStatues.h"
#include "battle_ui/hud/GameUIManager.h"
#include "battle_ui/hud/HPPanelManager.h"
#include "battle_ui/hud/LevelNotice.h"
#include "battle_ui/hud/PlayerUnitOrderBoardUI.h"
#include "battle_ui/hud/PowerDisplay.h"
#include "battle_ui/hud/TrainButton.h"
#include "battle_ui/offers/InstantOfferRow.h"
#include "battle_ui/pause/PopupPause.h"
#include "battle_ui/powerups/BoosterControler.h"
#include "battle_ui/powerups/BoosterManager.h"
#include "battle_ui/powerups/PopupX2Booster.h"
#include "battle_ui/powerups/PowerupData.h"
#include "battle_ui/powerups/PowerupDial.h"
#include "battle_ui/results/PopupEndgameLandscape.h"
#include "battle_ui/results/PopupStoryEnd.h"
#include "battle_ui/results/ResultBanner.h"
#include "foundation/Catalogue.h"

namespace game {

void RegisterBattleUi(Catalogue& catalogue) {
    RegisterEffects(catalogue);
    // The types are template arguments, so a new component needs both its header above and its
    // name in one of these lists.
    catalogue.AddComponents<ClearOfStatues, GameUIManager, HPPanelManager, LevelNotice, PlayerUnitOrderBoardUI,
                            PowerDisplay, TrainButton, ResultBanner>();
    catalogue.AddComponents<BoosterControler, BoosterManager, InstantOfferRow, LaybelTimeActive, PowerupData>();
    // A popup is paired with a function that shows it. Instance() is evaluated when that function
    // runs, not while it is being passed here.
    catalogue.AddPopup<PopupX2Booster>([] { PopupX2Booster::Instance().Show(); });
    catalogue.AddPopup<PopupPause>([] { PopupPause::Instance().Show(); });
    catalogue.AddPopup<PopupStoryEnd>([] { PopupStoryEnd::Instance().Show(); });
    // ShowVictoryCombat takes a level, so this entry hands it a default-constructed one.
    catalogue.AddPopup<PopupEndgameLandscape>([] { PopupEndgameLandscape::Instance().ShowVictoryCombat(Level()); });
}

}  // namespace game
