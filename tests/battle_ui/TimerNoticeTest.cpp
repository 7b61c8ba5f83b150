#include <regex>

#include "support/GameTest.h"

namespace game {
namespace {

// The seconds that a "Time left 04:25" strip shows, if it shows the time left.
std::optional<int> TimeLeft(const std::string& notice) {
    static const std::regex kTimeLeft(R"(Time left\s+(\d+):(\d+))");
    std::smatch parts;
    if (!std::regex_search(notice, parts, kTimeLeft)) return std::nullopt;
    return std::stoi(parts[1]) * 60 + std::stoi(parts[2]);
}

int Seconds(const std::string& clock) {
    return ParseInt(clock.substr(0, 2)).value() * 60 + ParseInt(clock.substr(3)).value();
}

class TimerNoticeTest : public GameTest {
protected:
    // A timed story level on Normal, entered from the chapter map by taps and fought with no army: the first of them
    // is lost within the watch, so that both clocks are seen to stand still after.
    void Enter(int levelId) {
        Play("set highest_level 9");
        Play(kReturningPlayer);
        Play(fmt::format(R"(restart
            until scene HomeLanscape
            press btnPlay
            until scene ChapterSelect
            press level{}/button
            press buttonPlayObj
            until scene GameLanscape
            press btnUnderstood)",
                         levelId));
    }
};

// From the moment the strip shows the time left, it and the battle clock's elapsed time add up to the level's time,
// every second, also once the battle is over: the strip counts the battle's seconds, once.
TEST_F(TimerNoticeTest, TheTimeLeftAndTheElapsedTimeAddUpToTheLevelsTime) {
    const struct {
        int level, time;
        std::string_view kind;
        std::string_view resultAtTheEnd;
    } cases[]{{2, 300, "survival: the peace first, then the time left, set by the battle each second", "LOSE"},
              {4, 420, "rush hour: the time left from the start", "NONE"},
              {10, 600, "boss: the time left, counted by the strip alone", "NONE"}};
    for (const auto& [levelId, levelTime, kind, resultAtTheEnd] : cases) {
        SCOPED_TRACE(kind);
        Enter(levelId);
        int timesSeen = 0;
        for (int second = 0; second < 80; ++second) {
            Play("wait 1");
            const std::optional<int> left = TimeLeft(play.Widget("tvNotice").text);
            if (!left) continue;
            ++timesSeen;
            ASSERT_EQ(*left + Seconds(play.Widget("tvTime").text), levelTime) << "after " << second << " s";
        }
        EXPECT_GT(timesSeen, 40);
        EXPECT_EQ(Play("battle")["result"], resultAtTheEnd);
    }
}

}  // namespace
}  // namespace game
