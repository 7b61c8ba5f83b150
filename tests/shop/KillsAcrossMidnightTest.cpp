#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/GameTest.h"

namespace game {
namespace {

// A returning player fights story level 7 from the chapter map for a while, then leaves the battle from the pause
// menu, and fights it once more.
constexpr std::string_view kFirstFight = R"(until scene HomeLanscape
    press btnPlay
    until scene ChapterSelect
    press level7/button
    press buttonPlayObj
    until scene GameLanscape
    press btnUnderstood
    autoplay 100)";

constexpr std::string_view kQuit = R"(press buttonPause
    press btnQuit
    until scene ChapterSelect
    press level7/button
    press buttonPlayObj
    until scene GameLanscape
    press btnUnderstood)";

constexpr std::string_view kRetry = R"(press buttonPause
    press btnRetry
    until scene GameLanscape
    press btnUnderstood)";

constexpr std::string_view kLeaveAgain = R"(autoplay 60
    press buttonPause
    press btnQuit
    until scene ChapterSelect)";

using Progress = std::map<std::string, int>;

// The saved count of every kill task, by name.
Progress KillCounts(Interpreter& interpreter) {
    const Json saved = Json::parse(interpreter.Run("get ACHIEVEMENT_DATA")["value"].get<std::string>());
    Progress counts;
    for (const auto& [name, record] : saved.items()) {
        if (name.find("_kill_") != std::string::npos) counts[name] = record["progress"].get<int>();
    }
    return counts;
}

Progress Only(const Progress& counts, std::string_view prefix) {
    Progress some;
    for (const auto& [name, count] : counts) {
        if (name.starts_with(prefix)) some.emplace(name.substr(name.find("_kill_")), count);
    }
    return some;
}

struct Counts {
    Progress afterLeaving;  // as the first battle is left
    Progress atTheEnd;      // after the second
};

Counts Fight(const std::string& clock, std::string_view leave) {
    Log::SetThreshold(Log::Level::Warning);
    Playthrough play({.app = {.seed = 3}, .date = *ParseDateTime(clock)});
    Interpreter interpreter{play};
    const auto script = [&](std::string_view lines) {
        for (const std::string& line : Split(lines, '\n')) {
            const Json answer = interpreter.Run(line);
            if (!answer.is_null() && answer["ok"] != true) {
                throw PlayError(fmt::format("{}: {}", Trim(line), answer["error"].get<std::string>()));
            }
        }
    };
    script("set highest_level 6");
    script(kReturningPlayer);
    script(kFirstFight);
    script(leave);
    Counts run{.afterLeaving = KillCounts(interpreter)};
    script(kLeaveAgain);
    run.atTheEnd = KillCounts(interpreter);
    return run;
}

// Left across midnight, a battle keeps every kill in the achievements, as one left by day does; the daily tasks start
// again once, so that the kills of the next battle count for the new day.
TEST(KillsAcrossMidnight, TheAchievementsKeepEveryKillAndTheDailyTasksStartAgainOnce) {
    for (const std::string_view leave : {kQuit, kRetry}) {
        const Counts byDay = Fight("2026-01-05T10:00:00", leave);
        const Counts acrossMidnight = Fight("2026-01-05T23:58:50", leave);
        SCOPED_TRACE(leave == kQuit ? "quit" : "retry");

        const Progress kills = Only(byDay.afterLeaving, "ACHIEVEMENT");
        ASSERT_THAT(kills, testing::Contains(testing::Pair("_kill_swordman", testing::Gt(0))));
        EXPECT_EQ(Only(byDay.afterLeaving, "DAILY"), kills);
        EXPECT_EQ(Only(acrossMidnight.afterLeaving, "ACHIEVEMENT"), kills);
        EXPECT_THAT(Only(acrossMidnight.afterLeaving, "DAILY"), testing::Each(testing::Pair(testing::_, 0)));

        // The second battle counts on the new day, from nothing.
        const Progress allKills = Only(acrossMidnight.atTheEnd, "ACHIEVEMENT");
        EXPECT_EQ(allKills, Only(byDay.atTheEnd, "ACHIEVEMENT"));
        for (const auto& [kind, count] : Only(acrossMidnight.atTheEnd, "DAILY")) {
            EXPECT_EQ(count, allKills.at(kind) - (kills.contains(kind) ? kills.at(kind) : 0)) << kind;
        }
    }
}

}  // namespace
}  // namespace game
