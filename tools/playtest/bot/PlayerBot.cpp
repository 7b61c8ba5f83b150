/*
 * Plays a running battle in turns, a quarter of a second apart. A turn first clears whatever holds
 * the battle, then obeys a lesson, and only then trains a unit and gives an order as Tactics
 * advises. Its actions go through taps on the playthrough, which step the game, so the state can
 * change within a turn. The time before which no new order is given is the one thing remembered
 * from turn to turn.
 */
#include "playtest/bot/PlayerBot.h"

#include "battle/GameManager.h"
#include "battle/army/PlayerControl.h"
#include "battle_ui/hud/GameUIManager.h"
#include "battle_ui/hud/TrainButton.h"
#include "engine/ui/Widgets.h"
#include "foundation/popups/PopupManager.h"
#include "home/tutorials/NewTutorialRetreat.h"
#include "playtest/Interpreter.h"
#include "playtest/bot/Tactics.h"

namespace game {
namespace {

constexpr double kTurnSeconds = 0.25;  // longer than a train button takes to act
constexpr double kReadSeconds = 1.5;   // after a message, in which a lesson may begin
constexpr double kOrderSeconds = 5;    // an order is given time to show what it does

// The buttons that let a held battle go on, in the order in which they are tried.
constexpr std::array kWaysOn{"btnUnderstood", "btnNoThanks",      "buttonBooster", "buttonCallElite",
                             "buttonAttack",  "instantTroopsObj", "btnResume",     "btnClose"};

}  // namespace

// The handle is tested again at each check, because the battle may disappear while frames run; the
// result is then NONE. The conditions are checked after each frame between turns but not inside a
// turn, so a turn that waits to read a message can overrun the limit by a second or two.
PlayerBot::Outcome PlayerBot::PlayBattle(double seconds, const std::function<bool()>& halt) {
    const Handle<GameManager> battle = GameManager::Existing();
    if (!battle) throw PlayError("no battle is running");
    const double start = play_.Elapsed();
    const auto goesOn = [&] {
        return battle && !battle->IsOver() && play_.Elapsed() - start < seconds && !(halt && halt());
    };
    while (goesOn()) {
        TakeTurn();
        for (const double next = play_.Elapsed() + kTurnSeconds; goesOn() && play_.Elapsed() < next;) play_.Step();
    }
    return {battle ? battle->gameResult() : GameResult::NONE, play_.Elapsed() - start};
}

void PlayerBot::TakeTurn() {
    const bool held = !GameManager::Instance().isPlaying() || PopupManager::Instance().hasPopupShowing;
    if (held) return DismissWhatHoldsTheBattle();
    // An idle bot stops here, before it would follow a lesson's hand.
    if (options_.idle || FollowLesson()) return;

    // Tactics adds up both armies when it is built, so it is made anew each turn.
    const Tactics tactics;
    if (const auto recruit = tactics.Recruit(KindsToTrain())) Train(*recruit);
    if (play_.Elapsed() >= nextOrderAt_) Command(tactics.Order());
}

void PlayerBot::DismissWhatHoldsTheBattle() {
    // One button is pressed per turn at most. If none can be tapped, the turn ends without a move
    // and the next one tries again.
    for (const char* button : kWaysOn) {
        if (!play_.CanTap(button)) continue;
        play_.Tap(button);
        return play_.Wait(kReadSeconds);
    }
}

// True while a lesson has the say.
bool PlayerBot::FollowLesson() {
    const GameUIManager& hud = GameUIManager::Instance();
    for (const char* name : {"handLeft", "handRight"}) {
        const Widget& hand = hud.Get<Widget>(name);
        if (!hand.IsVisible()) continue;
        play_.Tap(CanvasToScreen(hand.CanvasPosition()));
        // Puts off the bot's own orders, so that the effect of the lesson's tap is not undone
        // straight away.
        nextOrderAt_ = play_.Elapsed() + kOrderSeconds;
        return true;
    }
    // Even without a hand, a disabled defend button is taken as a sign that a lesson is in
    // control.
    return !hud.OrderButton(GlobalOrder::DEFEND).IsEnabled();
}

std::vector<UnitType> PlayerBot::KindsToTrain() const {
    const GameUIManager& hud = GameUIManager::Instance();
    // Until all three conditions hold, every unlocked kind is on offer; afterwards only miners and
    // the chosen kind are.
    const bool specialises =
        options_.army && NewTutorialRetreat::IsComplete() && !hud.TrainButtonOf(*options_.army).IsLocked();
    std::vector<UnitType> kinds;
    for (const TrainButton* button : hud.trainButtons) {
        const bool wanted = !specialises || button->type == UnitType::MINER || button->type == options_.army;
        if (wanted && !button->IsLocked()) kinds.push_back(button->type);
    }
    return kinds;
}

void PlayerBot::Train(UnitType type) {
    const GameUIManager& hud = GameUIManager::Instance();
    Node& button = hud.TrainButtonOf(type).GetNode();
    // If the button for this kind is not active, the tap goes to the switch instead. Nothing is
    // trained then, and a later turn can find the button active.
    Tap(button.IsActiveInScene() ? button : hud.Child("btnSwicth"));
}

void PlayerBot::Command(GlobalOrder order) {
    if (order == PlayerControl::Instance().globalOrder) return;
    // The pause between orders starts only if the tap was made; otherwise the order is tried again
    // next turn.
    if (Tap(GameUIManager::Instance().OrderButton(order).GetNode())) nextOrderAt_ = play_.Elapsed() + kOrderSeconds;
}

// Gives false where the control cannot be tapped, while Playthrough::Tap by name would throw and
// end the battle run.
bool PlayerBot::Tap(Node& control) {
    const std::optional<Vec2> point = Inspect(control.Get<Widget>()).tapPoint;
    if (point) play_.Tap(*point);
    return point.has_value();
}

void AddBotCommands(Interpreter& interpreter) {
    interpreter.Add("autoplay", [&play = interpreter.GetPlaythrough()](Words& words) {
        // The seconds may be left out, as in "autoplay until Home", which then has 900 seconds.
        const double seconds = words.NextIsNumber() ? words.Number() : PlayerBot::kPatienceSeconds;
        std::function<bool()> halt;
        if (!words.AtEnd()) {
            if (words.Word() != "until") throw PlayError("autoplay takes seconds and \"until NAME\"");
            // The name is captured by value, as it must outlive this block.
            halt = [&play, name = words.Word()] { return play.IsShown(name); };
        }
        const auto outcome = PlayerBot(play).PlayBattle(seconds, halt);
        return Json{{"result", EnumName(outcome.result)}, {"seconds", outcome.seconds}};
    });
}

}  // namespace game
