#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "battle/BattleTypes.h"
#include "playtest/Playthrough.h"

namespace game {

struct BotOptions {
    std::optional<UnitType>
        army;           // the one kind to train beside miners, once the tutorials are over and it is unlocked
    bool idle = false;  // only dismisses what holds the battle
};

// Plays the running battle as a player does, by taps on the HUD alone. It dismisses messages, taps where a tutorial's
// hand points, and otherwise follows its Tactics. It uses no power-up and takes no offer that it can do without.
class PlayerBot {
public:
    static constexpr double kPatienceSeconds = 900;

    struct Outcome {
        GameResult result = GameResult::NONE;  // NONE when the time ran out
        double seconds = 0;
    };

    explicit PlayerBot(Playthrough& play, BotOptions options = {}) : play_(play), options_(options) {}

    // Until the result is fixed, `seconds` have passed or, when given, `halt` holds; then what holds the battle is
    // left on the screen.
    Outcome PlayBattle(double seconds = kPatienceSeconds, const std::function<bool()>& halt = {});

private:
    void TakeTurn();
    void DismissWhatHoldsTheBattle();
    bool FollowLesson();
    void Train(UnitType type);
    void Command(GlobalOrder order);
    std::vector<UnitType> KindsToTrain() const;
    bool Tap(Node& control);

    Playthrough& play_;
    BotOptions options_;
    double nextOrderAt_ = 0;
};

}  // namespace game
