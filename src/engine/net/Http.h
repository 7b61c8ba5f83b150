#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>

#include "engine/scene/Task.h"

namespace engine {

struct HttpLimits {
    std::chrono::milliseconds timeout = std::chrono::seconds(15);
    std::size_t maxBytes = std::size_t{8} * 1024 * 1024;
};

// The text or bytes that were fetched, or else why there are none.
struct HttpResult {
    std::string body;
    std::string error;

    bool Succeeded() const { return error.empty(); }
};

// Fetches an http or https address and waits for it. Any other kind of address, and any error status, is a failure.
HttpResult Download(const std::string& url, const HttpLimits& limits = {});

// The same without holding up the game: `done` runs in a later frame, unless `owner` has ended by then.
Task DownloadLater(const Owner& owner, const std::string& url, std::function<void(const HttpResult&)> done,
                   const HttpLimits& limits = {});

}  // namespace engine
