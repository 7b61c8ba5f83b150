/*
 * Sets up the game in a window of a given size, starts it in an empty scene and runs playtest
 * scripts line by line, throwing at the first command that fails.
 */
#include "support/GameTest.h"

#include "foundation/player/PlayerData.h"

namespace game {

GameTest::GameTest() : GameTest(AppOptions{}.screenSize) {}

GameTest::GameTest(Vec2 screenSize) : play({.app = {.screenSize = screenSize}, .fixtures = files.Path()}) {
    Log::SetThreshold(Log::Level::Warning);
}

void GameTest::TearDown() {
    EXPECT_THAT(play.GetResources().Missing(), testing::IsEmpty());
}

void GameTest::Start() {
    // Has to be written before the app starts and LoadScene() asks for the scene.
    files.Write("Templates/scenes/Blank.json", R"({"extends": "scenes/Common"})");
    play.GetApp().Start();
    LoadScene("Blank");
    play.Step();
}

void GameTest::OpenChapterMap(int highestLevel, const std::string& record) {
    Saved().SetInt(PlayerData::KEY_HIGHEST_LEVEL, highestLevel);
    Saved().SetString("CHAPTER_DATA", record);
    Saved().SetInt("TUTORIAL_GAMEPLAY", 1);
    Saved().SetInt("TUTORIAL_RETREAT", 1);
    Start();
    play.Open("ChapterSelect");
}

Json GameTest::Play(std::string_view script) {
    Json last;
    for (const std::string& line : Split(script, '\n')) {
        const Json answer = interpreter.Run(line);
        // A line that gives no answer is passed over, so `last` keeps the latest real one and
        // stays null if there was none.
        if (answer.is_null()) continue;
        if (answer["ok"] != true)
            throw PlayError(fmt::format("{}: {}", Trim(line), answer["error"].get<std::string>()));
        last = answer;
    }
    return last;
}

}  // namespace game
