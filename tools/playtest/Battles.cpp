/*
 * Puts the player straight into a battle, describes the running one as JSON and offers both to
 * scripts as commands. Entering means setting the status and mode in GlobalSetting, leaving the
 * level in the singleton that belongs to that status, closing popups, loading the game scene and
 * stepping twice. The commands that work on a battle find it through RunningBattle, which throws a
 * PlayError when there is none.
 */
#include "playtest/Battles.h"

#include "battle/GameManager.h"
#include "battle/army/Army.h"
#include "battle/camera/ScreenMngr.h"
#include "battle/flow/Context.h"
#include "battle/levels/StoryLevelData.h"
#include "battle/stats/BossData.h"
#include "battle/statue/Goal.h"
#include "engine/input/Collider.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "foundation/Const.h"
#include "foundation/player/PlayerData.h"
#include "foundation/popups/PopupManager.h"
#include "home/story/ChapterData.h"
#include "online/pvp/PvpLevelData.h"
#include "playtest/Interpreter.h"
#include "shop/challenges/DailyChallengesDataManager.h"

namespace game {
namespace {

GameManager& RunningBattle() {
    GameManager* game = GameManager::Existing();
    if (!game) throw PlayError("no battle is running");
    return *game;
}

Json DescribeSide(GameManager& game, bool isEnemy) {
    Json units = Json::array();
    for (const UnitBase* unit : game.UnitsOf(isEnemy)) {
        // The statue is listed among the units too; its health is given apart, as statueHp.
        if (unit->type == UnitType::GOAL) continue;
        units.push_back({{"type", EnumName(unit->type)},
                         {"skin", EnumName(unit->unitSkin)},
                         {"state", EnumName(unit->state)},
                         {"x", unit->x},
                         {"z", unit->z},
                         {"health", unit->health}});
    }
    const Army& army = Army::Of(isEnemy);
    const Goal* statue = isEnemy ? game.enemyGoal : game.playerGoal;
    // A side without a statue gives null here, not 0, which would read as a destroyed one.
    return {{"gold", army.gold},
            {"supply", army.totalUnitNumber},
            {"order", EnumName(army.globalOrder)},
            {"statueHp", statue ? Json(statue->health) : Json()},
            {"units", units}};
}

// Stores the level by the current play status, which is not a parameter: the caller must set it
// first. What is neither PvP, story nor endless is taken as a daily challenge.
void LeaveLevel(const Level& level) {
    DailyChallengesDataManager& challenges = DailyChallengesDataManager::Instance();
    if (InPvpMode()) {
        PvpLevelData& pvp = PvpLevelData::Instance();
        pvp.SetPvpPlayer(pvp.CreateAnOpponent());
        pvp.pvpLevelData = level;
    } else if (InStory()) {
        ChapterData::Instance().SelectedLevel = level;
    } else if (InEndless()) {
        // The list is filled up to the index that equals the highest endless level: with 3 reached
        // it holds four copies, at 0 to 3, so the player's current place holds this level.
        challenges.listEndlessLevel.assign(PlayerData::Instance().HighestEndlessLevel() + 1, level);
    } else {
        challenges.ChallengeLevel = level;
    }
}

void EnterStoryLevel(Playthrough& play, int number, std::string_view difficulty) {
    const auto mode = difficulty.empty() ? STORYMODE::NORMAL : ParseEnum<STORYMODE>(difficulty);
    // An empty difficulty means NORMAL. A misspelt one gives no mode, so it ends in the same error
    // as a number that has no level.
    const Level* level = mode ? StoryLevelData::Find(number, *mode) : nullptr;
    if (!level) throw PlayError("there is no such story level");
    // The chapter and the boss are chosen before EnterBattle, because that loads the scene.
    ChapterData::Instance().SelectedChapter = ChapterData::ChapterOf(number);
    BossData::Instance().DetectBossLevel(ChapterData::ChapterOf(number), number);
    EnterBattle(play, *level);
}

// The endless battle that the player has reached, as its entry on the home screen starts it.
void EnterEndlessLevel(Playthrough& play) {
    play.StartOnce();
    // Unlike EnterBattle, this leaves the list of endless levels as it is, so there must be a
    // level left to play.
    if (!DailyChallengesDataManager::Instance().CurrentEndlessLevel()) throw PlayError("the endless ladder is climbed");
    GlobalSetting::Instance().SetStatus(PLAYER_STATUS::PLAYING_ENDLESS);
    GlobalSetting::Instance().SetMode(PLAY_MODE::PVE);
    PopupManager::Instance().CloseAllPopup();
    LoadScene(Const::SCENE_GAME);
    play.Step(2);
}

// The drags of `look` stay this far down the screen, above the statues and the heads of the armies, so that the press
// picks no unit, and between the panels at the sides of the HUD.
constexpr float kLookHeight = 0.2f;
constexpr float kLongestLook = 0.6f;  // of the screen's width, in one drag
// Bounds the chase after a unit that keeps walking; after the last drag LookAt returns without an
// error.
constexpr int kMostLooks = 8;
constexpr float kCloseEnoughPixels = 2;

// Of the sides `enemies`, in that order: true stands for the enemy's.
const UnitBase& FirstOfType(GameManager& game, UnitType type, std::initializer_list<bool> enemies = {true, false}) {
    // The first side with a match wins, so {true, false} gives a player's unit only if the enemy
    // has none of that type, and {false} never looks at the enemy. Dead units that are still
    // listed are passed over.
    for (const bool isEnemy : enemies)
        for (const UnitBase* unit : game.UnitsOf(isEnemy))
            if (unit->type == type && unit->live) return *unit;
    throw PlayError(fmt::format("no {} is on the field", EnumName(type)));
}

// Drags the field as a player would until the first live unit of that type, the enemy's before the player's, stands in
// the middle of the screen, or the end of the field holds the camera back.
void LookAt(Playthrough& play, UnitType type) {
    GameManager& game = RunningBattle();
    const ScreenMngr& camera = ScreenMngr::Instance();
    const Vec2 size = The<Screen>().size;
    for (int drag = 0; drag < kMostLooks; ++drag) {
        const float before = camera.CameraX();
        // The distance on the field, divided by sTouchScale, is the drag in pixels. On a screen
        // 1280 wide it is held to 768 either way, so a far unit takes several drags. The unit is
        // looked up anew each time, as it may have moved or died.
        const float pixels = std::clamp((FirstOfType(game, type).x - before) / camera.sTouchScale,
                                        -kLongestLook * size.x, kLongestLook * size.x);
        if (std::abs(pixels) < kCloseEnoughPixels) return;
        const Vec2 middle{size.x / 2, size.y * kLookHeight};
        // The drag is centred on the screen: 768 pixels go from x 1024 to 256. A unit to the right
        // gives a positive distance, and so a drag to the left.
        play.Drag(middle + Vec2{pixels / 2, 0}, middle - Vec2{pixels / 2, 0}, true);
        // A camera that did not move at all has met the end of the field, and more drags would
        // change nothing.
        if (camera.CameraX() == before) return;
    }
}

// Taps the middle of the player's first live unit of that type, as a player picks it out on the field.
void Pick(Playthrough& play, UnitType type) {
    const std::vector<Collider*> bodies = FirstOfType(RunningBattle(), type, {false}).GetNode().FindAll<Collider>();
    if (bodies.empty()) throw PlayError("that unit cannot be picked");
    // FieldView turns the collider's centre from field coordinates into the screen point that Tap
    // needs.
    play.Tap(FieldView() * bodies.front()->Bounds().Centre());
}

}  // namespace

Level QuietLevel() {
    Level level;
    level.isPlayable = true;
    level.id = 6;  // past the levels with lessons and gifts
    level.levelType = "Normal";
    level.levelMessage = "game_conversation_level_6";
    level.goldStart = 500;
    level.enemyStatueHp = 1000;
    level.enemyMaxPolulation = 50;
    level.maxGoldPile = 4;
    level.aiType = ToInt(AIType::DEBUG_LAZY);
    level.enemyStatue = "Swordman1";
    level.listValueAttack = {1.2f, 0.8f};
    level.listValueRetreat = {0.5f, 0.3f};
    // Both sides may field every trainable kind. What is not set in this function keeps the
    // defaults of Level.
    for (const UnitType type : kTrainableTypes) {
        level.playerUnits.push_back(type);
        level.enemyUnits.push_back({.type = type});
    }
    return level;
}

void EnterBattle(Playthrough& play, const Level& level, PLAYER_STATUS status) {
    using enum PLAYER_STATUS;
    play.StartOnce();
    const bool isPvp = status == PLAYING_PVP || status == PLAYING_CONQUER || status == PLAYING_TOURNAMENT;
    GlobalSetting::Instance().SetStatus(status);
    GlobalSetting::Instance().SetMode(isPvp ? PLAY_MODE::PVP : PLAY_MODE::PVE);
    // Must follow SetStatus, since LeaveLevel picks the place by the status, and come before
    // LoadScene, so that the level is there when the battle is set up.
    LeaveLevel(level);
    PopupManager::Instance().CloseAllPopup();
    LoadScene(Const::SCENE_GAME);
    play.Step(2);
}

void PassIntro(Playthrough& play) {
    play.Until([] { return !ScreenMngr::Instance().block; }, "the end of the opening pan");
    // Only story and endless battles are expected to show a level message; waiting for one
    // elsewhere would run out of patience.
    if (!InStory() && !InEndless()) return;
    play.Until([&] { return play.CanTap("btnUnderstood"); }, "the level message");
    play.Tap("btnUnderstood");
    // Waits for the button to go, so that the caller's next tap does not meet the closing message.
    play.Until([&] { return !play.IsShown("btnUnderstood"); }, "the level message to close");
}

Json DescribeBattle() {
    GameManager& game = RunningBattle();
    return {{"level", game.level->id},
            {"result", EnumName(game.gameResult())},
            {"remainTime", game.remainTime},
            {"player", DescribeSide(game, false)},
            {"enemy", DescribeSide(game, true)}};
}

// The commands keep a reference to the interpreter's Playthrough, which must live as long as they
// can be run.
void AddBattleCommands(Interpreter& interpreter) {
    Playthrough& play = interpreter.GetPlaythrough();
    interpreter.Add("battle", [](Words&) { return DescribeBattle(); });
    interpreter.Add("until result", [&](Words& words) {
        const double limit = words.NumberOr(Playthrough::kPatienceSeconds);
        // The battle is looked up again at each check, so the wait fails with a PlayError if the
        // battle goes away. The answer is the seconds that Until gives.
        return Json{{"seconds", play.Until([] { return RunningBattle().IsOver(); }, "a result", limit)}};
    });
    interpreter.Add("level", [&](Words& words) {
        // The number is read in a statement of its own because the order in which arguments are
        // evaluated is not fixed, and Rest must take what follows it, as in "level 3 NORMAL".
        const int number = RoundToInt(words.Number());
        EnterStoryLevel(play, number, words.Rest());
        return Json();
    });
    interpreter.Add("look", [&](Words& words) {
        const auto type = ParseEnum<UnitType>(words.Word());
        if (!type) throw PlayError("that is no kind of unit");
        LookAt(play, *type);
        return Json();
    });
    interpreter.Add("pick", [&](Words& words) {
        const auto type = ParseEnum<UnitType>(words.Word());
        if (!type) throw PlayError("that is no kind of unit");
        Pick(play, *type);
        return Json();
    });
    interpreter.Add("endless", [&](Words&) {
        EnterEndlessLevel(play);
        return Json();
    });
}

}  // namespace game
