#pragma once

#include <algorithm>
#include <optional>
#include <string>

#include <fmt/core.h>

namespace engine {

// Counts the frames that a window shows, and sums them up for the log now and then: how many came in a second, and
// the longest wait between two, which is the hitch a player would see.
class FrameLog {
public:
    static constexpr double kReportSeconds = 10;

    // Notes a frame shown `seconds` after the one before. Returns a line for the log once a report is due.
    std::optional<std::string> Shown(double seconds) {
        ++frames_;
        elapsed_ += seconds;
        slowest_ = std::max(slowest_, seconds);
        if (elapsed_ < kReportSeconds) return {};
        std::string line = fmt::format("{:.1f} frames a second over {:.1f} s, the slowest {:.0f} ms",
                                       frames_ / elapsed_, elapsed_, slowest_ * 1000);
        *this = {};
        return line;
    }

private:
    int frames_ = 0;
    double elapsed_ = 0;
    double slowest_ = 0;
};

}  // namespace engine
