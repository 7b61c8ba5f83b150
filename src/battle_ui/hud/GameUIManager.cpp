/*
 * Runs the battle screen: wires its buttons, decides which of them the mode shows, and displays
 * the time, gold, supply, wave and messages. OnCreate looks up the children, binds the taps and
 * sets the buttons; OnStart and OnUpdate then adjust a few of them. Orders, zoom, pause and giving
 * up are passed on to PlayerControl, ScreenMngr and GameManager. The unit and booster bars are
 * swapped through ShowBoosterBar, and a level message runs as a routine that leaves the battle
 * paused.
 */
#include "battle_ui/hud/GameUIManager.h"

#include "battle/GameManager.h"
#include "battle/army/PlayerControl.h"
#include "battle/camera/ScreenMngr.h"
#include "battle/flow/Context.h"
#include "battle/levels/Level.h"
#include "battle/panels/LevelMessage.h"
#include "battle/panels/ReinforcementMessage.h"
#include "battle_ui/hud/HPPanelManager.h"
#include "battle_ui/hud/LevelNotice.h"
#include "battle_ui/hud/OrderNames.h"
#include "battle_ui/hud/TrainButton.h"
#include "battle_ui/offers/InstantOfferRow.h"
#include "battle_ui/pause/PopupPause.h"
#include "engine/storage/Settings.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/GlobalSetting.h"
#include "foundation/effects/EffectUIManager.h"
#include "foundation/language/GameLanguage.h"
#include "foundation/player/PlayerData.h"
#include "foundation/popups/Notices.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/util/Durations.h"
#include "home/tutorials/GameUITutorial.h"

namespace game {
namespace {

constexpr char startClip[] = "battle/start";
constexpr char failureAudio[] = "battle/lose";
constexpr char iconUnit[] = "icons/supply";
constexpr char iconBooster[] = "icons/booster";

constexpr float kSlideSeconds = 0.75f;
constexpr float kFadeSeconds = 0.3f;
constexpr float kMessageSeconds = 0.5f;
constexpr float kPulseSeconds = 0.09f;
constexpr float kPulseScale = 1.18f;
constexpr int kAdviser = 5;       // the speaker of every level message
constexpr int kVeteranLevel = 2;  // once it is cleared, the power-ups and the top right panel are there

constexpr Color kLockedTint{0.5f, 0.5f, 0.5f};
constexpr Color kIdleOrderTint{0.6f, 0.6f, 0.6f};

bool IsVeteran() {
    return PlayerData::Instance().HighestLevel() >= kVeteranLevel;
}

// Either is enough: the tutorial's key in the settings, or the level reached. The tint of the
// switch and the answer to its tap both ask here, so that they agree.
bool AreBoostersUnlocked() {
    return The<Settings>().HasKey("TUTORIAL_BOOSTER") || IsVeteran();
}

}  // namespace

void GameUIManager::OnCreate() {
    notice = &Get<LevelNotice>("notice");
    hpEndlessMode = &Get<HPPanelManager>("hpEndlessMode");
    trainButtons = Child("unitLayout").FindAll<TrainButton>();

    SetTimeScale(1);
    BindButtons();
    SetSwitchUnlocked(AreBoostersUnlocked());
    ShowButtonsOfContext();
    // The screen is also built alone, where there is no battle to count.
    if (GameManager* battle = GameManager::Existing()) {
        battle->EvtPlaySecond.Subscribe(*this, [this] { HandleCountTime(); });
    }
}

void GameUIManager::OnStart() {
    SoundManager::Instance().PlaySfxRewind(startClip);

    const auto& level = GameManager::Instance().level;
    // Runs after OnCreate and so overrides ShowButtonsOfContext, which shows the pause button in
    // the story. It stays hidden on level 0 until a first win is recorded.
    if (level && level->id == 0 && !InEndless() && !The<Settings>().HasKey("FIRST_WIN"))
        SetVisible("buttonPause", false);
}

void GameUIManager::OnUpdate() {
    const bool zoomedOut = ScreenMngr::Instance().IsZoomedOut();
    // The exchange stores the new state and returns the old one, so the two zoom buttons are
    // touched only when the zoom has changed.
    if (zoomedOut == std::exchange(shownZoomedOut_, zoomedOut)) return;
    SetVisible("plusSize", !zoomedOut);
    SetVisible("subSize", zoomedOut);
}

void GameUIManager::BindButtons() {
    OnTap("retreatButton", [] { PlayerControl::Instance().SetGlobalOrderRetreat(true); });
    OnTap("defendButton", [] { PlayerControl::Instance().SetGlobalOrderDefend(true); });
    OnTap("attackButton", [] { PlayerControl::Instance().SetGlobalOrderAttack(true); });
    OnTap("btnSwicth", [this] { HandleButtonSwitch(); });
    OnTap("buttonPause", [this] { ShowPausePopup(); });
    OnTap("buttonQuit", [this] { OnQuitClick(); });
    OnTap("btnHelp", [this] { ShowLevelHelp(); });
    OnTap("btnSuport", [] { GameManager::Instance().OnX2SpeedClick(); });
    OnTap("plusSize", [] { ScreenMngr::Instance().PlusSize(); });
    OnTap("subSize", [] { ScreenMngr::Instance().SubSize(); });
    OnTap("btnMyGoal", [this] { MoveToMyGoal(); });
    OnTap("btnEnemyGoal", [this] { MoveToEnemyGoal(); });
}

void GameUIManager::ShowButtonsOfContext() const {
    // Pause and quit exclude each other. A daily challenge outside story and endless mode gets the
    // quit button, yet keeps btnSuport through the condition below.
    const bool pausable = !InPvpMode() && (InStory() || InEndless());
    SetVisible("buttonPause", pausable);
    SetVisible("buttonQuit", !pausable);
    SetVisible("btnSuport", pausable || (!InPvpMode() && InDailyChallenge()));
    SetVisible("btnHelp", pausable && !GlobalSetting::HighestLevelRequirement(1));
    SetVisible("panelTopRightObj", !InStory() || IsVeteran());
}

void GameUIManager::MoveObjectUI() {
    Tween(*this, kSlideSeconds)
        .MoveXTo(Child("panelTopRightObj"), -25)
        .MoveYTo(Child("population"), -24)
        .MoveYTo(Child("coinInGame"), -24)
        .MoveYTo(Child("botPanel"), -5);
}

void GameUIManager::FadeOut() {
    Tween(*this, kFadeSeconds, Timing::Real).FadeTo(GetNode(), 0);
    ShowMask();
}

void GameUIManager::HandleCountTime() {
    // The count is kept here, one up for each EvtPlaySecond, and the battle is given a copy.
    GameManager::Instance().playingTime = ++playingTime;
    SetText("tvTime", FormatMinutes(std::chrono::seconds(playingTime)));
}

void GameUIManager::ShowGold(float gold) {
    // Cut rather than rounded, so 99.9 shows as 99 and the player never sees gold that is not
    // there yet.
    SetText("goldText", TruncateToInt(gold));
}

void GameUIManager::ShowSupply(int used, int cap) {
    SetText("supplyText", fmt::format("{}/{}", used, cap));
}

void GameUIManager::Pulse(Task& pulse, std::string_view panel) const {
    // The caller keeps one task for its panel. A request during a running pulse is dropped, since
    // a new tween would start from a half-grown panel.
    if (pulse.IsRunning()) return;
    Node& node = Child(panel);
    pulse = Tween(*this, kPulseSeconds, Timing::Real).ScaleTo(node, kPulseScale).FadeTo(node.Child("alarm"), 1).Yoyo(4);
}

TrainButton& GameUIManager::TrainButtonOf(UnitType type) const {
    // MINER has index 0, so the buttons must stand in unitLayout in the order of the UnitType
    // values. A type outside that range makes `at` throw.
    return *trainButtons.at(ToInt(type) - ToInt(UnitType::MINER));
}

Button& GameUIManager::OrderButton(GlobalOrder order) const {
    return Child("orders").Child<Button>(OrderName(order) + "Button");
}

void GameUIManager::EnableOrderButtons(bool enabled) const {
    for (const GlobalOrder order : kOrders) OrderButton(order).SetEnabled(enabled);
}

void GameUIManager::HighlightOrder(GlobalOrder order) const {
    // Goes through all orders, so that the former choice is dimmed without having to be
    // remembered.
    for (const GlobalOrder each : kOrders) {
        Button& button = OrderButton(each);
        button.color = button.GetNode().Child<Image>("icon").color = each == order ? Color{} : kIdleOrderTint;
        button.GetNode().Child("chosen").SetActive(each == order);
    }
}

void GameUIManager::SetWave(std::string text) const {
    SetText("tvWave", std::move(text));
    // This visibility also serves as the flag that ShowWave checks, so the wave text must be set
    // before the panel can slide in.
    SetVisible("tvWave", true);
}

void GameUIManager::ShowWave() {
    if (!IsVisible("tvWave")) return;  // the level counts no waves
    SetVisible("waveObj", true);
    Tween(*this, kSlideSeconds).MoveXTo(Child("waveObj"), 25);
}

void GameUIManager::HideWave() const {
    SetVisible("waveObj", false);
}

void GameUIManager::HandleButtonSwitch() {
    if (!AreBoostersUnlocked()) {
        // The veteran level has to be cleared, not just reached: with 2, the message names level
        // 3.
        EffectUIManager::Instance().SpawnMess(fmt::format("{} {}", Localize("txt_unlock_at_level"), kVeteranLevel + 1));
        return;
    }
    // The bar now in sight decides the direction, so no separate state can drift from the screen.
    const bool toBoosters = IsVisible("unitLayout");
    ShowBoosterBar(toBoosters);
    if (toBoosters) GameUITutorial::Instance().EvtCallBooster.Raise();
}

void GameUIManager::HandleButtonSwitchTutorial() {
    // Does not ask whether boosters are unlocked, so the tutorial can open the bar before its key
    // is stored. Veterans keep the bar they have.
    if (!IsVeteran()) ShowBoosterBar(true);
}

void GameUIManager::ShowBoosterBar(bool shown) const {
    SetVisible("unitLayout", !shown);
    SetVisible("boosterLayout", shown);
    // The icon stands for the bar that the next tap brings, not for the one shown.
    SetSprite("iconBtnSwitch", shown ? iconUnit : iconBooster);
}

void GameUIManager::SetSwitchUnlocked(bool unlocked) const {
    // A locked switch is only tinted. It still takes taps, which HandleButtonSwitch answers with
    // the level needed.
    for (const char* part : {"btnSwicth/face", "iconBtnSwitch"}) SetColor(part, unlocked ? Color{} : kLockedTint);
}

void GameUIManager::ShowLevelHelp() {
    const int id = GameManager::Instance().level->id;
    // Endless mode has one text for every level; elsewhere the key follows the id, so level 4
    // reads "game_conversation_level_4".
    ShowLevelMessage(Localize(InEndless() ? "notice_campaign_goal" : fmt::format("game_conversation_level_{}", id)));
}

void GameUIManager::ShowLevelMessage(std::string message, Action onShowComplete) {
    StartRoutine(ShowingLevelMessage(std::move(message), std::move(onShowComplete)));
}

// The message and the action are taken by value because the routine goes on after its caller has
// returned; a reference could dangle by the time the wait ends.
Routine GameUIManager::ShowingLevelMessage(std::string message, Action onShowComplete) {
    LevelMessage& box = Get<LevelMessage>("messageObj");
    box.ShowSpeaker(kAdviser);
    ShowMask();
    box.Open(message);
    // The wait is in real time, so the speed of the battle does not change it. Confirming is
    // allowed only afterwards, and the battle is paused at that point rather than when the box
    // opens.
    co_await RealSeconds(kMessageSeconds);
    box.AllowConfirm();
    GameManager::Instance().PauseGame();
    Call(onShowComplete);
}

void GameUIManager::HideLevelMessage() {
    PlayerControl::Instance().CheckAdvantage();
    HideMask();
    Get<LevelMessage>("messageObj").Close();
    InstantOfferRow::Instance().CheckPlayerMoreAdvantages();
    // CallBack is emptied before it is called, so it runs once, and it may set a new one for the
    // next message without that being wiped.
    Call(std::exchange(CallBack, {}));
}

void GameUIManager::HideReinforcementMessage() const {
    Get<ReinforcementMessage>("reinforcementObj").MoveOut();
}

void GameUIManager::HideStoryMessage() const {
    Get<ReinforcementMessage>("story").MoveOut();
}

void GameUIManager::ShowPausePopup() const {
    PopupPause::Instance().Show();
}

// The battle stands still while the player makes up their mind, so that nothing is decided under the question: No
// resumes it, and Yes resumes it only to give it up.
void GameUIManager::OnQuitClick() {
    GameManager::Instance().PauseGame();
    const auto resume = [] { GameManager::Instance().ContinueGame(); };
    const auto giveUp = [this] {
        GameManager& battle = GameManager::Instance();
        battle.ContinueGame();
        // A battle that is already decided keeps its result: no loss, mask or sound follows.
        if (battle.IsOver()) return;
        battle.Lose();
        ShowMask();
        SoundManager::Instance().PlaySfxNoRewind(failureAudio);
    };
    // The answer comes long after this method has returned, and giveUp uses `this`, so both
    // actions are tied to the screen through Guarded.
    PopupNotificationWarning::Instance().Show(Localize("warning_title"), Localize("warning_quit_game"),
                                              Guarded(*this, resume), Guarded(*this, giveUp));
}

void GameUIManager::MoveToEnemyGoal() const {
    ScreenMngr::Instance().MoveToEnemyGoal();
}

void GameUIManager::MoveToMyGoal() const {
    ScreenMngr::Instance().HandleButtonMoveToMyGoal();
}

}  // namespace game
