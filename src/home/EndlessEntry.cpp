/*
 * Starts the battle of the current endless rung, or shows a notice and changes nothing else when
 * there is none. The rung goes into ChallengeLevel before the game scene is requested; screen,
 * mode and status are set after that call.
 */
#include "home/EndlessEntry.h"

#include "foundation/Const.h"
#include "foundation/GlobalSetting.h"
#include "foundation/effects/EffectUIManager.h"
#include "foundation/player/PlayerData.h"
#include "foundation/popups/Notices.h"
#include "shop/challenges/DailyChallengesDataManager.h"

namespace game {

void EnterEndless() {
    DailyChallengesDataManager& ladder = DailyChallengesDataManager::Instance();
    const Level* rung = ladder.CurrentEndlessLevel();
    if (!rung) return ShowNotice("notice_coming_soon");

    ladder.ChallengeLevel = *rung;
    LoadScene(Const::SCENE_GAME);
    GlobalSetting& setting = GlobalSetting::Instance();
    setting.SetSCREEN(GAMESCREEN::LEVEL);
    setting.SetMode(PLAY_MODE::PVE);
    setting.SetStatus(PLAYER_STATUS::PLAYING_ENDLESS);
    EffectUIManager::Instance().hUDManager->SetActive(false);
}

}  // namespace game
