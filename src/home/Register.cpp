#include "foundation/Catalogue.h"
#include "foundation/Const.h"
#include "home/ambience/Guest.h"
#include "home/ambience/PaintingFrame.h"
#include "home/ambience/QuorrelShowcase.h"
#include "home/hub/HomeManager.h"
#include "home/story/ChapterData.h"
#include "home/tutorials/AnimBoxTuto.h"
#include "home/tutorials/GameUITutorial.h"
#include "home/tutorials/NewTutorialManager.h"
#include "home/tutorials/NewTutorialRetreat.h"
#include "home/tutorials/StoryIntro.h"
#include "home/tutorials/TutorialGameplay.h"

namespace game {

void RegisterHome(Catalogue& catalogue) {
    catalogue.AddComponents<ChapterData>();
    catalogue.AddComponents<AnimBoxTuto, GameUITutorial, NewTutorialManager, NewTutorialRetreat, StoryIntro,
                            TutorialGameplay>();
    catalogue.AddComponents<HomeManager, Guest, PaintingFrame, QuorrelShowcase>();
    catalogue.AddScene(Const::SCENE_HOME);
}

}  // namespace game
