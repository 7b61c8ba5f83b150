#pragma once

#include <optional>

#include "foundation/Prelude.h"

namespace game {

enum class AdsLocation;

// When the analytics hub is told of the completed video.
enum class VideoReport { AfterGrant, BeforeGrant, Never };

struct VideoOptions {
    VideoReport report = VideoReport::AfterGrant;
    std::optional<AdsLocation> reportAs{};  // where that is not the place at which the video was asked for
    Action onNoticeConfirmed{};             // after the notice about a video that was closed too soon
};

// Offers a video for a reward. When it closes, watched to the end, `grant` runs; closed sooner, a notice says so.
// Offline or with no video at hand there is only a toast. Nothing runs once `screen` has ended.
//
//     WatchVideo(*this, AdsLocation::HourGifts, [this] { HandleVideoClose(); });
void WatchVideo(const Owner& screen, AdsLocation location, Action grant, VideoOptions options = {});

}  // namespace game
