/*
 * Turns the battles of a campaign into table lines and JSON, and sums up a whole run. Single rows
 * are written as they are, while Summarise walks the list once and its result goes through the
 * other ToJson and ToText. The rows must come in the order played, because the summary tells when
 * a difficulty was cleared by the number of battles counted so far. Nothing is kept between calls.
 */
#include "campaign/BattleRow.h"

#include <algorithm>
#include <set>

namespace game {
namespace {

constexpr std::array kModes{STORYMODE::NORMAL, STORYMODE::HARD, STORYMODE::INSANE};

std::string KindName(UnitType kind) {
    return kind == UnitType::GOAL ? "STATUE" : std::string(EnumName(kind));
}

// Takes a copy because it sorts. The list must not be empty, which Summarise checks. For 30, 10,
// 20, 40 the middle is 2, and the result is (20 + 30) / 2 = 25.
double Median(std::vector<double> values) {
    std::ranges::sort(values);
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace

Json ToJson(const BattleRow& row) {
    Json army = Json::object();
    for (std::size_t i = 0; i < kArmyKinds.size(); ++i) army[KindName(kArmyKinds[i])] = row.army[i];
    return {{"level", row.level},
            {"mode", EnumName(row.mode)},
            {"result", EnumName(row.result)},
            {"seconds", std::round(row.seconds * 10) / 10},
            {"attempt", row.attempt},
            {"army", army}};
}

std::string HeaderText() {
    std::string header = "level mode   result seconds attempt";
    // Names are cut to six letters to fit the six-wide level columns of ToText. A change of width
    // has to be made in both.
    for (const UnitType kind : kArmyKinds) header += fmt::format(" {:>6}", KindName(kind).substr(0, 6));
    return header;
}

std::string ToText(const BattleRow& row) {
    std::string text = fmt::format("{:>5} {:<6} {:<6} {:>7.1f} {:>7}", row.level, EnumName(row.mode),
                                   EnumName(row.result), row.seconds, row.attempt);
    for (const int level : row.army) text += fmt::format(" {:>6}", level);
    return text;
}

CampaignSummary Summarise(const std::vector<BattleRow>& rows, int levels) {
    CampaignSummary summary;
    // Sets, so that winning the same level again doesn't count twice towards clearing a
    // difficulty.
    std::array<std::set<int>, kModes.size()> won;
    std::vector<double> normalSeconds;
    for (const BattleRow& row : rows) {
        ++summary.battles;
        // Stands before the check for a win, so lost and abandoned battles count in the median
        // too.
        if (row.mode == STORYMODE::NORMAL) normalSeconds.push_back(row.seconds);
        if (row.result != GameResult::WIN) continue;
        ++summary.wins;
        auto& wonHere = won[ToInt(row.mode)];
        wonHere.insert(row.level);
        auto& cleared = summary.battlesToClear[ToInt(row.mode)];
        // Set once, when the last missing level falls, so later replays don't move it. With two
        // levels, a win on 1, a loss on 2 and a win on 2 give 3. Battles of every difficulty
        // count.
        if (!cleared && std::ssize(wonHere) == levels) cleared = summary.battles;
    }
    if (!normalSeconds.empty()) summary.medianNormalSeconds = Median(std::move(normalSeconds));
    return summary;
}

Json ToJson(const CampaignSummary& summary) {
    Json cleared = Json::object();
    for (const STORYMODE mode : kModes) {
        const auto& battles = summary.battlesToClear[ToInt(mode)];
        // A difficulty that wasn't cleared is written as null, so its key is still there for
        // readers.
        cleared[std::string(EnumName(mode))] = battles ? Json(*battles) : Json();
    }
    const auto& median = summary.medianNormalSeconds;
    return {{"battles", summary.battles},
            {"wins", summary.wins},
            {"cleared", cleared},
            {"medianNormalSeconds", median ? Json(std::round(*median * 10) / 10) : Json()}};
}

std::string ToText(const CampaignSummary& summary) {
    std::string text = fmt::format("{} battles, {} won. Cleared after:", summary.battles, summary.wins);
    for (const STORYMODE mode : kModes) {
        const auto& battles = summary.battlesToClear[ToInt(mode)];
        text += fmt::format(" {} {},", EnumName(mode), battles ? std::to_string(*battles) : "never");
    }
    const auto& median = summary.medianNormalSeconds;
    return text + fmt::format(" median {} battle {}", EnumName(STORYMODE::NORMAL),
                              median ? fmt::format("{:.1f} s", *median) : "none");
}

}  // namespace game
