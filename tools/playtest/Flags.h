/*
 * Adds the shared options to a tool's command; parsing writes them straight into the caller's
 * PlayOptions, which must outlive it.
 */
#pragma once

#include <CLI/CLI.hpp>

#include "playtest/Playthrough.h"

namespace game {

// The command-line options that the tools on a playthrough share.

inline void AddSeedFlag(CLI::App& command, PlayOptions& options) {
    command.add_option("--seed", options.app.seed, "The same seed, date and taps give the same run")->type_name("N");
}

inline void AddSizeFlag(CLI::App& command, PlayOptions& options) {
    const auto read = [&options](const std::string& text) {
        constexpr int kSmallest = 64;
        constexpr int kLargest = 8192;
        const auto sides = Split(text, 'x');
        // A side that is no number becomes 0 and falls below the smallest size. In "800" without
        // an x, front and back are the same piece, so only the count of sides refuses it.
        const int width = ParseInt(sides.front()).value_or(0);
        const int height = ParseInt(sides.back()).value_or(0);
        if (sides.size() != 2 || std::min(width, height) < kSmallest || std::max(width, height) > kLargest) {
            throw CLI::ValidationError("--size", "expected a size such as 1280x720");
        }
        options.app.screenSize = Vec2(width, height);
    };
    command.add_option_function<std::string>("--size", read, "The screen in pixels (1280x720)")->type_name("WxH");
}

}  // namespace game
