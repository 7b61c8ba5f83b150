/*
 * Turns the results of quick matches into output: a JSON object or an aligned text line for each
 * row, and a tally of all rows that prints in the same two forms.
 */
#include "campaign/MatchRow.h"

namespace game {

Json ToJson(const MatchRow& row) {
    return {{"match", row.match},
            {"result", EnumName(row.result)},
            {"seconds", std::round(row.seconds * 10) / 10},
            {"power", row.power},
            {"opponentPower", row.opponentPower}};
}

std::string MatchHeaderText() {
    return "match result seconds  power opponent";
}

std::string ToText(const MatchRow& row) {
    // The widths 5, 6, 7, 6 and 8 put the values under the words of MatchHeaderText, so change the
    // two together.
    return fmt::format("{:>5} {:<6} {:>7.1f} {:>6} {:>8}", row.match, EnumName(row.result), row.seconds, row.power,
                       row.opponentPower);
}

MatchTally Tally(const std::vector<MatchRow>& rows) {
    MatchTally tally;
    for (const MatchRow& row : rows) {
        // A result other than WIN or LOSE, NONE included, counts as a tie, so the three counts add
        // up to the number of rows.
        ++(row.result == GameResult::WIN ? tally.wins : row.result == GameResult::LOSE ? tally.losses : tally.ties);
    }
    return tally;
}

Json ToJson(const MatchTally& tally) {
    return {{"wins", tally.wins}, {"losses", tally.losses}, {"ties", tally.ties}};
}

std::string ToText(const MatchTally& tally) {
    return fmt::format("{} quick matches: {} won, {} lost, {} tied or given up", tally.wins + tally.losses + tally.ties,
                       tally.wins, tally.losses, tally.ties);
}

}  // namespace game
