#pragma once

namespace game {

// The quick match of the home hub. After the network and unlock checks an opponent is found, after a short search,
// and shown in the match popup, whose button for another opponent comes back here.
void FindQuickMatch();

// The two halves of the search: the play context with a new opponent and its level, and then the match popup.
void PrepareQuickMatch();
void ShowQuickMatch();

// Ten quick matches a day. The count starts again at the first match popup of a new day, whether or not a match is
// then played, and at a match taken on a new day from a popup opened before midnight; the change of day alone leaves
// it alone.
struct QuickMatchQuota {
    static constexpr int kMatchesPerDay = 10;
    static constexpr char kCountKey[] = "pvp_daily_time";
    static constexpr char kResetKey[] = "pvp_daily_reset";

    static void ResetIfNewDay();
    static int pvpDailyTime();

    // Counts one match, unless the day's matches are used up.
    static bool TryTake();
};

}  // namespace game
