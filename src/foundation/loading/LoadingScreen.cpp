/*
 * Fills a bar over timeLoad seconds of real time, readies what comes next meanwhile, and then
 * sends the player home or into a story battle. The bar measures time and not work, so nothing
 * here waits for the reading ahead to finish. OnStart sets the time from which OnUpdate measures,
 * and OnUpdate starts Route once the time is up. LookAhead and Route ask the same two questions,
 * KnowsTheGame and NextStoryLevel, so that the pictures drawn ahead suit the battle that is
 * loaded.
 */
#include "foundation/loading/LoadingScreen.h"

#include "battle/levels/StoryLevelData.h"
#include "battle_ui/backdrop/Background.h"
#include "engine/anim/Rig.h"
#include "engine/render/Stage.h"
#include "engine/storage/Settings.h"
#include "foundation/Const.h"
#include "foundation/GlobalSetting.h"
#include "foundation/analytics/GlobalEventManager.h"
#include "foundation/language/GameLanguage.h"
#include "foundation/player/PlayerData.h"
#include "home/story/ChapterData.h"
#include "online/account/FacebookLoginManager.h"
#include "services/Device.h"

namespace game {
namespace {

constexpr char kFirstTimeOpen[] = "FIRST_TIME_OPEN";
constexpr float kRouteDelay = 0.5f;
constexpr int kLevelsOfTutorial = 3;
constexpr double kLookAheadSeconds = 0.1;  // by then the first frames have shown, and the bar has long to fill

void CountStart() {
    auto& saved = The<Settings>();
    saved.SetInt("CHECK_RANDOM_PACK", RandomInt(1, 3));
    saved.SetInt("SHOW_PACKS", 0);
    // Counts the starts only as far as 2: the saved value goes from 0 to 1 to 2 and then stays.
    if (const int starts = saved.GetInt("ACTIVE_SPAM_AD", 0); starts <= 1) saved.SetInt("ACTIVE_SPAM_AD", starts + 1);
}

// Both keys are needed, and only their presence counts, not their values. Enough progress in the
// story serves instead of them.
bool KnowsTheGame() {
    auto& saved = The<Settings>();
    return (saved.HasKey("TUTORIAL_GAMEPLAY") && saved.HasKey("TUTORIAL_RETREAT")) ||
           GlobalSetting::HighestLevelRequirement(kLevelsOfTutorial);
}

const Level* NextStoryLevel() {
    return StoryLevelData::Find(ChapterData::HighestLevel() + 1, STORYMODE::NORMAL);
}

void RecordFirstOpen() {
    // The key makes this happen once per save: while it is there, later calls leave the time of
    // the first play alone.
    if (The<Settings>().HasKey(kFirstTimeOpen)) return;
    The<Settings>().SetInt(kFirstTimeOpen, 1);
    FacebookLoginManager::Instance().SaveProgress(kFirstTimeOpen);
    PlayerData::Instance().SetFirstTimePlay(Now());
}

}  // namespace

void LoadingScreen::Configure(const Config& fields) {
    fields.Read("backgrounds", backgrounds);
    fields.Read("rigsAhead", rigsAhead);
    fields.Read("timeLoad", timeLoad);
    fields.Read("buildNumber", buildNumber);
    // OnCreate picks a background by index, which an empty list could not give.
    if (backgrounds.empty()) fields.Fail("there must be a background");
}

void LoadingScreen::OnCreate() {
    SetSprite("background", backgrounds[World::Current().cosmetic.Int(0, static_cast<int>(backgrounds.size()))]);
}

void LoadingScreen::OnStart() {
    GlobalSetting::Instance().SetSCREEN(GAMESCREEN::LOADING);
    ShowProgress(0);
    startTime = World::Current().time.real;
    ShowVersion();
    GlobalEventManager::Instance().Send("loading_start");
    CountStart();
}

void LoadingScreen::OnUpdate() {
    const double elapsed = World::Current().time.real - startTime;
    if (elapsed >= kLookAheadSeconds && !hasLookedAhead) LookAhead();
    // The list is empty until LookAhead has filled it, and stays so for a player who is going
    // home.
    for (const Sprite* picture : battlefield) The<Stage>().DrawAhead(*picture);
    if (elapsed < timeLoad) ShowProgress(static_cast<float>(elapsed / timeLoad));
    if (activeLoadScene || elapsed <= timeLoad) return;
    GlobalEventManager::Instance().Send("loading_end");
    // OnUpdate goes on running during Route's delay of 0.5 s, and without this flag each frame
    // would start another Route.
    activeLoadScene = true;
    StartRoutine(Route());
}

// What follows the bar is read and drawn on other threads while the bar fills.
void LoadingScreen::LookAhead() {
    hasLookedAhead = true;
    Rig::ReadAhead(rigsAhead);
    // Only a player bound for a battle needs its backdrop, and there may be no next level to take
    // it from.
    if (const Level* next = NextStoryLevel(); next && !KnowsTheGame()) {
        for (const std::string& picture : Background::WidePictures(next->mapId)) {
            if (const Sprite* sprite = FindSprite(picture)) battlefield.push_back(sprite);
        }
    }
}

void LoadingScreen::ShowVersion() const {
    SetText("tvVersion", fmt::format("Version: {} - Build: {}", The<services::Device>().AppVersion(), buildNumber));
}

void LoadingScreen::ShowProgress(float share) const {
    SetFill("loadBar", share);
    // Cut off and not rounded, so a share of 0.996 reads 99 and the text does not reach 100 early.
    SetText("tvPecent", Localize("loading_percent", TruncateToInt(share * 100)));
}

Routine LoadingScreen::Route() {
    co_await Seconds(kRouteDelay);
    ChapterData& story = ChapterData::Instance();
    GlobalSetting& app = GlobalSetting::Instance();
    if (KnowsTheGame()) {
        // Mode and status are set before the load, so that the next scene's objects find them in
        // place.
        app.MODE = PLAY_MODE::NONE;
        app.STATUS = PLAYER_STATUS::NONE;
        LoadScene(Const::SCENE_HOME);
        co_return;
    }
    RecordFirstOpen();
    // When no further level is found, the level selected before stays selected.
    if (const Level* next = NextStoryLevel()) story.SelectedLevel = *next;
    app.MODE = PLAY_MODE::PVE;
    app.STATUS = PLAYER_STATUS::PLAYING_STORY;
    LoadToGameScene();
}

void LoadingScreen::LoadToGameScene() const {
    LoadScene(Const::SCENE_GAME);
}

}  // namespace game
