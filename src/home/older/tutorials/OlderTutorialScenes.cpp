/*
 * Registers the older lessons' components and gives each of the listed lessons a scene to open by
 * name. The battle lessons share one preparation step, which sets up a normal story battle before
 * the scene is used.
 */
#include "home/older/tutorials/OlderTutorialScenes.h"

#include "battle/levels/StoryLevelData.h"
#include "foundation/Catalogue.h"
#include "foundation/GlobalSetting.h"
#include "home/older/tutorials/TutorialBooster.h"
#include "home/older/tutorials/TutorialLevel1Lanscape.h"
#include "home/older/tutorials/TutorialMiner.h"
#include "home/older/tutorials/TutorialMiniMap.h"
#include "home/older/tutorials/TutorialRetreat.h"
#include "home/older/tutorials/TutorialUpgrade.h"
#include "home/older/tutorials/TutotiaLv2Lanscape.h"
#include "home/story/ChapterData.h"

namespace game {
namespace {

// Past the levels whose own lessons would run beside the older one.
constexpr int kQuietLevel = 4;

// Puts the global state where a battle started from the story would find it: status, mode and
// chosen level.
void PrepareBattle() {
    GlobalSetting::Instance().SetStatus(PLAYER_STATUS::PLAYING_STORY);
    GlobalSetting::Instance().SetMode(PLAY_MODE::PVE);
    // If the level is not in the data, the previously selected level stays as it was.
    if (const Level* level = StoryLevelData::Find(kQuietLevel, STORYMODE::NORMAL))
        ChapterData::Instance().SelectedLevel = *level;
}

}  // namespace

void RegisterOlderTutorials(Catalogue& catalogue) {
    catalogue.AddComponents<TutorialMiner, TutorialBooster, TutorialLevel1Lanscape, TutotiaLv2Lanscape, TutorialRetreat,
                            TutorialMiniMap, TutorialUpgrade, TutorialUpgradeLanscape>();
    for (const char* scene : {"TutMiner", "TutBooster", "TutLevel1", "TutLevel2", "TutRetreat", "TutMiniMap"})
        catalogue.AddScene(scene, PrepareBattle);
    // The upgrade lesson is registered without the battle preparation.
    catalogue.AddScene("TutUpgrade");
}

}  // namespace game
