#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "playtest/Interpreter.h"

namespace game {

// Playtest commands that make a returning player: past the first lessons, with every offer pack taken so that none
// opens over the camp, and offline so that no interstitial stands between the camp and a battle.
inline constexpr std::string_view kReturningPlayer = R"(set TUTORIAL_GAMEPLAY 1
    set TUTORIAL_RETREAT 1
    set FIRST_TIME_VISITING_HOME 1
    set BOUGHT_PACK_1 1
    set BOUGHT_PACK_2 1
    set FIRE_PACK 1
    set STONE_PACK 1
    set LEAF_PACK 1
    set DIAMOND_PACK 1
    network off)";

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
