/*
 * Fills the catalogue with the components, scenes and popups of the home part of the game.
 * RegisterHome works in groups: data and tutorials, the home scene, the chapter selection, then
 * the older screens. Where a group has a scene, its component types are added before that scene. A
 * popup is added together with a function that shows it, so a new popup needs both its type and
 * such a call.
 */
#include "foundation/Catalogue.h"
#include "foundation/Const.h"
#include "home/ambience/Guest.h"
#include "home/ambience/PaintingFrame.h"
#include "home/ambience/QuorrelShowcase.h"
#include "home/chapters/ChapterManager.h"
#include "home/chapters/DifficultBar.h"
#include "home/chapters/LevelItem.h"
#include "home/chapters/MapMarks.h"
#include "home/chapters/PopupConfirmChapter.h"
#include "home/chest/ChestLevelProgress.h"
#include "home/chest/PopupOpenChestLandscape.h"
#include "home/hard_campaign/CampaignHardData.h"
#include "home/hub/HomeManager.h"
#include "home/older/map/MapCamera.h"
#include "home/older/map/MapParts.h"
#include "home/older/map/PopupLevelProgress.h"
#include "home/older/map/SelecLevelManager.h"
#include "home/older/pager/HomeScreen.h"
#include "home/older/pager/HomeScreenManager.h"
#include "home/older/pager/MenuBar.h"
#include "home/older/pager/SnapPager.h"
#include "home/older/tutorials/OlderTutorialScenes.h"
#include "home/story/ChapterData.h"
#include "home/tutorials/AnimBoxTuto.h"
#include "home/tutorials/ChapterTutorialManager.h"
#include "home/tutorials/GameUITutorial.h"
#include "home/tutorials/NewTutorialManager.h"
#include "home/tutorials/NewTutorialRetreat.h"
#include "home/tutorials/StoryIntro.h"
#include "home/tutorials/TutorialEndless.h"
#include "home/tutorials/TutorialGameplay.h"

namespace game {

void RegisterHome(Catalogue& catalogue) {
    catalogue.AddComponents<CampaignHardData, ChapterData>();
    catalogue.AddComponents<AnimBoxTuto, GameUITutorial, NewTutorialManager, NewTutorialRetreat, StoryIntro,
                            TutorialGameplay>();
    catalogue.AddComponents<HomeManager, Guest, PaintingFrame, QuorrelShowcase>();
    catalogue.AddScene(Const::SCENE_HOME);

    catalogue.AddComponents<ChapterManager, LevelItem, ChapterPosition, ButtonCampaign, BossIconAnimation, DifficultBar,
                            ChestLevelProgress, ChapterTutorialManager, TutorialEndless>();
    catalogue.AddScene(Const::SCENE_SELECT_CHAPTER);
    // Instance() is reached inside the function and not while registering, so the popup need not
    // exist yet at this point. The arguments are fixed here, as the function takes none.
    catalogue.AddPopup<PopupConfirmChapter>([] { PopupConfirmChapter::Instance().Show(4, 1, 1); });
    // The empty braces show the popup with a default-made argument.
    catalogue.AddPopup<PopupOpenChestLandscape>([] { PopupOpenChestLandscape::Instance().Show({}); });

    // The older screens, which the game's flow no longer opens.
    catalogue.AddComponents<ScrollHoriizontal, Scroll, SelecLevelManager, ButtonSelectLevel, LockScreen, ArrowToHighest,
                            BarInSelecMap, ItemChest>();
    catalogue.AddScene(Const::SCENE_SELECTLEVEL);
    catalogue.AddComponents<HomeScreenManager, HomeScreen, MenuBar, MenuTabButton, SnapPager>();
    // This scene's name is written out here, unlike the others, which come from Const.
    catalogue.AddScene("HomePaged");
    RegisterOlderTutorials(catalogue);
    catalogue.AddPopup<PopupLevelProgress>([] { PopupLevelProgress::Instance().Show(); });
}

}  // namespace game
