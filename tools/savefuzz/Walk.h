#pragma once

#include <set>
#include <string>
#include <vector>

#include "playtest/Interpreter.h"

namespace game {

// A fixed walk through the real game, the same whatever the save holds: the start, the camp, the screens that read a
// record, the shop, an upgrade, the technology, the gifts and the chest, the tournament, and a battle won and claimed
// with its bonus. After each step it checks that no screen is left that cannot be closed, that every wallet stays
// within 0 and its cap, and that a battle or a gift pays no more than the tables can pay. A step whose taps find
// nothing to tap is no fault: a save may rightly change what a screen offers.
class Walk {
public:
    // On the sound save, each command of the walk must succeed; on an edited one a command may find nothing to do.
    Walk(Interpreter& interpreter, bool sound, bool trace = false);

    // Each fault found, a line each; none for a sound walk.
    std::vector<std::string> Play();

    struct Wallets {
        long long gold = 0, gems = 0;
    };

private:
    void CheckWallets(const std::string& step);
    void CheckOpeningArmy(const std::string& step, const Json& player);
    void CheckWinPaid(const std::string& step, const Wallets& before);
    void CheckPayout(const std::string& step, const Wallets& before, const Wallets& bound);
    void CloseEverything(const std::string& step);
    void Fault(const std::string& step, const std::string& what);
    Wallets Now() const;

    Interpreter& interpreter_;
    Wallets battleBound_;
    long long openingArmyBound_ = 0;
    bool sound_;
    bool trace_;  // prints each command's answer and the wallets after each step, for a case replayed alone
    std::vector<std::string> faults_;
    std::set<std::string> walletsOut_;
};

}  // namespace game
