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

    // A frame this long stands out as a hitch, unless the frames before it were nearly as slow.
    static constexpr double kHitchSeconds = 0.05;
    static constexpr double kHitchShare = 3;  // of the frame before

    // Notes a frame shown `seconds` after the one before. Returns a line for the log once a report is due.
    std::optional<std::string> Shown(double seconds) {
        wasHitch_ = seconds >= kHitchSeconds && seconds >= kHitchShare * last_;
        last_ = seconds;
        ++period_.frames;
        period_.elapsed += seconds;
        period_.slowest = std::max(period_.slowest, seconds);
        if (period_.elapsed < kReportSeconds) return {};
        std::string line = fmt::format("{:.1f} frames a second over {:.1f} s, the slowest {:.0f} ms",
                                       period_.frames / period_.elapsed, period_.elapsed, period_.slowest * 1000);
        period_ = {};
        return line;
    }

    // Whether the frame last noted was a hitch.
    bool WasHitch() const { return wasHitch_; }

private:
    struct Period {
        int frames = 0;
        double elapsed = 0;
        double slowest = 0;
    };

    Period period_;
    double last_ = 0;
    bool wasHitch_ = false;
};

}  // namespace engine
