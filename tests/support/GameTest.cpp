#include "support/GameTest.h"

namespace game {

GameTest::GameTest() : play({.fixtures = files.Path()}) {
    Log::SetThreshold(Log::Level::Warning);
}

void GameTest::TearDown() {
    EXPECT_THAT(play.GetResources().Missing(), testing::IsEmpty());
}

void GameTest::Start() {
    files.Write("Templates/scenes/Blank.json", R"({"extends": "scenes/Common"})");
    play.GetApp().Start();
    LoadScene("Blank");
    play.Step();
}

Json GameTest::Play(std::string_view script) {
    Json last;
    for (const std::string& line : Split(script, '\n')) {
        const Json answer = interpreter.Run(line);
        if (answer.is_null()) continue;
        if (answer["ok"] != true)
            throw PlayError(fmt::format("{}: {}", Trim(line), answer["error"].get<std::string>()));
        last = answer;
    }
    return last;
}

}  // namespace game
