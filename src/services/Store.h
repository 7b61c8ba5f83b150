#pragma once

#include <cstdint>
#include <string>

#include "services/Result.h"

namespace services {

struct UpdateInfo {
    std::string availability;
    std::string status;
    int versionCode = 0;
    int priority = 0;
    std::int64_t downloadBytes = 0;
};

// The prompts of the store that the game came from.
class Store {
public:
    virtual ~Store() = default;

    // The answer is a ticket to launch the review with.
    virtual void RequestReview(Reply<std::string> reply) = 0;
    virtual void LaunchReview(const std::string& ticket, Reply<> reply) = 0;

    virtual void CheckForUpdate(Reply<UpdateInfo> reply) = 0;
    virtual void StartImmediateUpdate(const UpdateInfo& update, Reply<> reply) = 0;
};

}  // namespace services
