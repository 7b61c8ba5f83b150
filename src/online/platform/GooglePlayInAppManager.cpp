/*
 * Runs two store flows, a review prompt and an app update, each in two steps: ask the store, then
 * launch with what the answer carries. A failed request is logged and ends its flow there.
 */
#include "online/platform/GooglePlayInAppManager.h"

namespace game {

using services::Result;
using services::Store;
using services::UpdateInfo;

void GooglePlayInAppManager::Review() {
    Log::Info("[IN-APP REVIEW]: Review");
    RequestReviews();
}

void GooglePlayInAppManager::RequestReviews() {
    The<Store>().RequestReview(Guarded(*this, [](const Result<std::string>& playReviewInfo) {
        if (playReviewInfo.Failed()) return Log::Warning("[IN-APP REVIEW] Request Error: {0}!", playReviewInfo.error);
        // The launch needs the info from the first answer, so it is nested in that callback. Its
        // own callback uses nothing of the manager and goes without the guard.
        The<Store>().LaunchReview(playReviewInfo.value, [](const Result<>& launch) {
            if (launch.Failed()) Log::Warning("[IN-APP REVIEW] Launch Error: {0}!", launch.error);
        });
    }));
}

void GooglePlayInAppManager::CheckAppUpdate() {
    Log::Info("[IN-APP UPDATE]: Checking...");
    RequestUpdate();
}

void GooglePlayInAppManager::RequestUpdate() {
    The<Store>().CheckForUpdate(Guarded(*this, [](const Result<UpdateInfo>& answer) {
        // Logged for both outcomes, with "NoError" on success, so the line alone does not mean a
        // failure.
        Log::Error("[IN-APP UPDATE] Error: {0}", answer.Failed() ? answer.error : "NoError");
        if (answer.Failed()) return;
        const UpdateInfo& info = answer.value;
        Log::Warning("[IN-APP UPDATE] Update: {0}", info.availability);
        Log::Warning("[IN-APP UPDATE] Status: {0}", info.status);
        Log::Warning("[IN-APP UPDATE] Version: {0}", info.versionCode);
        Log::Warning("[IN-APP UPDATE] Priority: {0}", info.priority);
        Log::Warning("[IN-APP UPDATE] Download size: {0}", info.downloadBytes);
        StartImmediateUpdate(info);
    }));
}

void GooglePlayInAppManager::StartImmediateUpdate(const UpdateInfo& info) {
    The<Store>().StartImmediateUpdate(info, [](const Result<>&) { Log::Info("[IN-APP UPDATE] Status: Done!"); });
}

}  // namespace game
