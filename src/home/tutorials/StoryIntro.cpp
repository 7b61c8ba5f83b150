/*
 * Runs the guides over a battle. A lesson page first takes hold of the battle through HoldBattle
 * and gives it back through ReleaseBattle, so two lessons can't be open together. The power-up
 * page waits for the camera to reach the player's goal, then goes from opening the bar to using
 * the slot; the elite version adds an attack step, while the giant version ends with the call.
 * Settings keys remember finished lessons across runs. The how-to-play page and the hint boxes
 * work apart from that hold.
 */
#include "home/tutorials/StoryIntro.h"

#include "battle/GameManager.h"
#include "battle/army/PlayerControl.h"
#include "battle/camera/ScreenMngr.h"
#include "battle/levels/Level.h"
#include "battle_ui/hud/GameUIManager.h"
#include "battle_ui/powerups/BoosterManager.h"
#include "engine/storage/Settings.h"
#include "foundation/AppConfig.h"
#include "foundation/analytics/GlobalEventManager.h"
#include "foundation/language/GameLanguage.h"
#include "home/tutorials/AnimBoxTuto.h"
#include "home/tutorials/PointingHand.h"
#include "online/account/FacebookLoginManager.h"

namespace game {
namespace {

constexpr char kBoosterKey[] = "TUTORIAL_BOOSTER";
// TutorialGameplay keeps its done mark under the same key, so finishing either training lesson
// marks the other as done too.
constexpr char kGameplayKey[] = "TUTORIAL_GAMEPLAY";
constexpr int kBoosterLevel = 3;
constexpr int kSupportGiants = 3;
constexpr float kGiantGapSeconds = 1;
// A box rises to 50.5 and then drops 5 units back to rest at 45.5, which gives the small bounce at
// the end.
constexpr float kBoxOvershoot = 50.5f;
constexpr float kBoxRest = 45.5f;
constexpr float kBoxSettleSeconds = 0.25f;
constexpr float kQuickRiseSeconds = 0.5f;
constexpr float kSlowRiseSeconds = 1;

int SwordmenWanted() {
    return AppConfig::Instance().minSwordsmenNumberInL1;
}

void ShowTrainButtonsAgain() {
    GameUIManager::Instance().ShowBoosterBar(false);
    GameUIManager::Instance().SetSwitchUnlocked(true);
}

// The portal is opened once and all the giants share its offset. The wait comes before each spawn,
// so they appear about 1, 2 and 3 real seconds after the portal opens.
Routine SendGiants() {
    GameManager& battle = GameManager::Instance();
    const float offset = battle.OpenPlayerPortal();
    for (int i = 0; i < kSupportGiants; ++i) {
        co_await RealSeconds(kGiantGapSeconds);
        battle.SpawnUnitWithCustomPosition(UnitType::GIANT, false, offset, UnitSkin::NONE, false);
    }
}

Routine RaiseBox(Node* box, float seconds) {
    co_await Tween(*box, seconds).MoveYTo(*box, kBoxOvershoot);
    co_await Tween(*box, kBoxSettleSeconds).MoveYTo(*box, kBoxRest);
    box->Get<AnimBoxTuto>().AnimNotice();
}

}  // namespace

void StoryIntro::OnCreate() {
    OnTap("btnUnderstood", [this] { OnUnderstood(); });
    OnTap("buttonBooster", [this] { OnBoosterClick(); });
    // The choice is made at the tap, not here, because one button serves both versions of the page
    // and givesGiants_ is set anew each time the page opens.
    OnTap("buttonCallElite", [this] { givesGiants_ ? OnUseCallGiant() : OnUseBooster(); });
    OnTap("buttonAttack", [this] { OnClickAttack(); });
    OnTap("tutorialButton", [this] { OnClickAttack(); });
    OnTap("buttonTrain", [this] { TutorialTrainSwordman(); });
}

void StoryIntro::ShowTutorial() {
    if (GameManager::Instance().IsOver()) return;
    SetVisible("howToPlay", true);
    GameManager::Instance().PauseGame();
}

void StoryIntro::OnUnderstood() {
    SetVisible("howToPlay", false);
    GameManager::Instance().ContinueGame();
}

// False when a lesson is open already, or the battle is over.
bool StoryIntro::HoldBattle() {
    // The flag is set before anything else changes, so a second lesson that asks during the camera
    // move is refused as well.
    if (holding_ || GameManager::Instance().IsOver()) return false;
    holding_ = true;
    SetVisible("hold", true);
    ScreenMngr::Instance().Lock();
    GameManager::Instance().SetPlaying(false);
    return true;
}

// Undoes what HoldBattle did and hides each lesson page whichever one was open, so every way out
// of a lesson can share it. It also sets play going when no lesson was held.
void StoryIntro::ReleaseBattle() {
    holding_ = false;
    for (const char* page : {"hold", "tutBooster", "tutorialGameplay"}) SetVisible(page, false);
    ScreenMngr::Instance().Unlock();
    GameManager::Instance().SetPlaying(true);
}

void StoryIntro::ShowTutorialBooster() {
    if (!The<Settings>().HasKey(kBoosterKey)) OpenBoosterPage(false);
}

void StoryIntro::ShowSupportBoosterGiant(int level) {
    const std::string key = fmt::format("Support_Booster_level_{0}", level);
    // The key holds the level, such as Support_Booster_level_7 for level 7. It is written only
    // once the page is really showing, so a refused hold or a battle that ends during the camera
    // move leaves the gift for another time.
    if (!The<Settings>().HasKey(key)) OpenBoosterPage(true, [key] { The<Settings>().SetInt(key, 1); });
}

void StoryIntro::OpenBoosterPage(bool givesGiants, Action onOpened) {
    if (!HoldBattle()) return;
    givesGiants_ = givesGiants;
    ScreenMngr::Instance().MoveToMyGoal(Guarded(*this, [this, onOpened] {
        // The result may be fixed while the camera travels. The hold must then be given back here,
        // since no page with a button to do it has opened.
        if (GameManager::Instance().IsOver()) return ReleaseBattle();
        SetVisible("tutBooster", true);
        ShowStep("buttonBooster", GameUIManager::Instance().Child("btnSwicth"), "tut_booster_open");
        Call(onOpened);
    }));
}

// The page darkens the HUD, and shows its own copy of the one button that the step asks for.
void StoryIntro::ShowStep(std::string_view button, const Node& over, std::string key) {
    // The copy is moved onto the HUD control it imitates before the hand is placed, because
    // PointAt reads the copy's own position.
    for (const char* each : {"buttonBooster", "buttonCallElite", "buttonAttack"}) SetVisible(each, each == button);
    Widget& copy = Get<Widget>(button);
    copy.SetCanvasPosition(over.Get<Widget>().CanvasPosition());
    PointAt(Get<Widget>("tutBooster/hand"), copy);
    SetKey("advice", std::move(key));
}

void StoryIntro::OnBoosterClick() {
    GlobalEventManager::Instance().Send("tutorial_booster_switch");
    GameUIManager::Instance().HandleButtonSwitchTutorial();
    SetSprite("buttonCallElite", givesGiants_ ? "powerups/GoldenGiant" : "powerups/SummonTheElite");
    ShowStep("buttonCallElite", Child("firstSlot"), "tut_booster_use");
}

void StoryIntro::OnUseBooster() {
    GlobalEventManager::Instance().Send("tutorial_booster_use");
    BoosterManager::Instance().SummonTheElite(false);
    ShowTrainButtonsAgain();
    ShowStep("buttonAttack", GameUIManager::Instance().Child("attackButton"), "tut_booster_attack");
}

void StoryIntro::OnUseCallGiant() {
    // The giants arrive from a routine of their own, so the battle is released at once and runs
    // while they come in. This version has no attack step.
    StartRoutine(SendGiants());
    ShowTrainButtonsAgain();
    ReleaseBattle();
}

// The key is written first, or the attack order would open the lesson again.
void StoryIntro::OnClickAttack() {
    if (GameManager::Instance().level->id == kBoosterLevel && !The<Settings>().HasKey(kBoosterKey)) {
        GlobalEventManager::Instance().Send("tutorial_booster_attack");
        The<Settings>().SetInt(kBoosterKey, 1);
    }
    // Play must be running again before the order is given, and the pages must be gone.
    ReleaseBattle();
    PlayerControl::Instance().SetGlobalOrderAttack(true);
}

void StoryIntro::ShowTutorialGameplay() {
    // Swordmen already built count towards the goal: with 4 wanted and 3 built, one tap on the big
    // button is enough.
    trainCount = PlayerControl::Instance().SwordBuild();
    if (trainCount == SwordmenWanted()) {
        ShowTrainingDone();
        FacebookLoginManager::Instance().SaveProgress(kGameplayKey);
    } else if (!The<Settings>().HasKey(kGameplayKey) && HoldBattle()) {
        SetText("descriptionText", Localize("tut_gameplay_call_troops", SwordmenWanted()));
        SetText("trainCountText", trainCount);
        SetVisible("unitCount", trainCount != 0);
        SetVisible("tutorialGameplay", true);
    }
}

void StoryIntro::TutorialTrainSwordman() {
    PlayerControl::Instance().TrainUnit(UnitType::SWORD);
    SetVisible("unitCount", true);
    // The tally is kept here by taps and is not read back from PlayerControl, so it goes up with
    // each tap.
    SetText("trainCountText", ++trainCount);
    if (trainCount >= SwordmenWanted()) ShowTrainingDone();
}

void StoryIntro::ShowTrainingDone() {
    The<Settings>().SetInt(kGameplayKey, 1);
    SetVisible("tutorialCenter", false);
    SetVisible("tutorialButton", true);
}

void StoryIntro::ShowBoxSpecial() {
    ShowBoxes({"boxGiant", "boxMage", "boxAttack"}, {"boxMiner", "boxSword", "boxArcher"}, {"boxGiant", "boxMage"},
              kSlowRiseSeconds);
}

void StoryIntro::ShowBoxLevel1() {
    ShowBoxes({"boxAttack", "boxMiner", "boxSword"}, {"boxGiant", "boxMage", "boxArcher"}, {"boxMiner", "boxSword"},
              kQuickRiseSeconds);
}

void StoryIntro::ShowBoxLevel3() {
    ShowBoxes({"boxMiner", "boxSword", "boxArcher", "boxDefense"}, {"boxGiant", "boxMage", "boxAttack"},
              {"boxMiner", "boxSword", "boxArcher"}, kQuickRiseSeconds);
}

void StoryIntro::ShowBoxLevel4() {
    ShowBoxes({"boxAttack", "boxSword", "boxArcher"}, {"boxGiant", "boxMage", "boxMiner", "boxDefense"},
              {"boxMiner", "boxSword", "boxArcher"}, kQuickRiseSeconds);
}

void StoryIntro::ShowBoxes(Boxes shown, Boxes hidden, Boxes raised, float riseSeconds) {
    for (const auto box : shown) SetVisible(box, true);
    for (const auto box : hidden) SetVisible(box, false);
    // Each box gets its own routine, so they rise side by side. The routine takes the node and not
    // the name, so it does not depend on the list after this call returns.
    for (const auto box : raised) StartRoutine(RaiseBox(&Child(box), riseSeconds));
}

}  // namespace game
