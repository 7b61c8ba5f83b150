#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/TemporaryFolder.h"
#include "engine/scene/World.h"

namespace engine {

// A bare world without the game. Files written to `files` stand in front of the real resources.
class EngineTest : public testing::Test {
protected:
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Step();
    }

    void Pass(double seconds) { Step(RoundToInt(seconds / kFrameSeconds)); }

    TemporaryFolder files;
    Resources resources = Resources::BesideProgram("plinthfall").Behind(files.Path());
    ManualCalendar calendar{*ParseDateTime("2026-01-05T10:00:00")};
    World world{resources, calendar, 1};
};

}  // namespace engine
