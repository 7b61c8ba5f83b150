#pragma once

#include <string>
#include <vector>

#include "battle/BattleTypes.h"
#include "foundation/PlayContext.h"
#include "foundation/Prelude.h"

namespace game {

// One quick match against a generated opponent, with both armies' power as the match popup weighs them.
struct MatchRow {
    int match = 0;                         // counted from 1
    GameResult result = GameResult::NONE;  // NONE when the bot gave up
    double seconds = 0;                    // of game time
    int power = 0;
    int opponentPower = 0;
};

Json ToJson(const MatchRow& row);
std::string ToText(const MatchRow& row);
std::string MatchHeaderText();

// How the matches went.
struct MatchTally {
    int wins = 0;
    int losses = 0;
    int ties = 0;  // and matches given up
};

MatchTally Tally(const std::vector<MatchRow>& rows);
Json ToJson(const MatchTally& tally);
std::string ToText(const MatchTally& tally);

}  // namespace game
