/*
 * Wraps a rewarded video in two callbacks: the reward sets a flag, and the close reads it to
 * choose between the grant and a notice.
 */
#include "online/ads/WatchVideo.h"

#include "foundation/analytics/GlobalEventManager.h"
#include "foundation/popups/Notices.h"
#include "online/ads/AdsManager.h"

namespace game {

void WatchVideo(const Owner& screen, AdsLocation location, Action grant, VideoOptions options) {
    // Both callbacks hold this one flag, so the close sees what the reward set. The reward has to
    // arrive first, or the close shows the notice.
    const auto isRewarded = std::make_shared<bool>(false);
    const Action afterNotice = Guarded(screen, [then = options.onNoticeConfirmed] { Call(then); });
    const auto close = [=, grant = std::move(grant), options = std::move(options)] {
        if (!*isRewarded) return ShowNotice("notice_watch_full_ad", afterNotice);
        const AdsLocation reported = options.reportAs.value_or(location);
        if (options.report == VideoReport::BeforeGrant) GlobalEventManager::Instance().OnCompleteVideoAds(reported);
        grant();
        if (options.report == VideoReport::AfterGrant) GlobalEventManager::Instance().OnCompleteVideoAds(reported);
    };
    AdsManager::Instance().ShowVideo([isRewarded] { *isRewarded = true; }, Guarded(screen, close), {}, location);
}

}  // namespace game
