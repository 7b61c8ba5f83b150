/*
 * Enters the battle's components and its scene in the catalogue. The components go in by group:
 * level data, the control of the battle and its sides, the field, the statues, the camera and the
 * messages. App calls it through FillCatalogue on each start, before it loads the first scene.
 */
#include "battle/GameManager.h"
#include "battle/army/Formation.h"
#include "battle/army/PlayerControl.h"
#include "battle/camera/CameraShake.h"
#include "battle/camera/InputManager.h"
#include "battle/camera/ScreenMngr.h"
#include "battle/enemy/EnemyControl.h"
#include "battle/field/FieldLayout.h"
#include "battle/field/GoldPile.h"
#include "battle/field/HpBar.h"
#include "battle/field/Props.h"
#include "battle/field/UnitManager.h"
#include "battle/flow/GameEventManager.h"
#include "battle/levels/StoryLevelData.h"
#include "battle/panels/LevelMessage.h"
#include "battle/panels/ReinforcementMessage.h"
#include "battle/statue/Goal.h"
#include "battle/statue/StatueEffects.h"
#include "foundation/Catalogue.h"
#include "foundation/Const.h"
#include "foundation/GlobalSetting.h"

namespace game {

void RegisterBattle(Catalogue& catalogue) {
    catalogue.AddComponents<StoryLevelData>();
    catalogue.AddComponents<GameManager, GameEventManager, FieldLayout, PlayerControl, EnemyControl>();
    catalogue.AddComponents<UnitManager, Formation, HpBar, GoldPile, Barricade, Portal, CampaignTower>();
    catalogue.AddComponents<Goal, StatueShield, StatueRuin>();
    catalogue.AddComponents<ScreenMngr, CameraShake, InputManager>();
    catalogue.AddComponents<LevelMessage, butttonScale, ReinforcementMessage>();

    // Whenever this function runs, PLAYING_STORY and PVE replace the status and mode set before,
    // so another kind of battle has to set its own afterwards.
    catalogue.AddScene(Const::SCENE_GAME, [] {
        GlobalSetting::Instance().SetStatus(PLAYER_STATUS::PLAYING_STORY);
        GlobalSetting::Instance().SetMode(PLAY_MODE::PVE);
    });
}

}  // namespace game
