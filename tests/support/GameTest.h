#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "playtest/Interpreter.h"

namespace game {

// The whole game on a new profile, with the playtest commands. Saved keys and fixture files (which stand in front of
// the real resources) can be prepared first; the game starts at Start() or at the first command that needs it.
// A test fails if the game asked for a text, sprite, clip or sound that does not exist.
class GameTest : public testing::Test {
protected:
    GameTest();
    explicit GameTest(Vec2 screenSize);  // a window of another size than the usual 1280x720
    void TearDown() override;

    // Starts the app and leaves the loading scene for one with nothing but what every scene has, so that a test of
    // records or popups is not carried off into a battle. Calling it again is a restart.
    void Start();

    // Starts on the chapter map of a player who is past the first lessons, with `highestLevel` open and the chapters'
    // saved record `record`.
    void OpenChapterMap(int highestLevel, const std::string& record);

    // Runs commands, one a line, and gives the last answer. The first that fails ends the test.
    Json Play(std::string_view script);

    Settings& Saved() { return play.GetApp().GetSettings(); }

    TemporaryFolder files;
    Playthrough play;
    Interpreter interpreter{play};
};

}  // namespace game
