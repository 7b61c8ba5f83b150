/*
 * Fetches web addresses through libcurl, either blocking or as a job on the current world's
 * scheduler. Both ways step the same kind of transfer until it holds a result. The blocking one
 * waits for network activity between steps, while the job returns and continues at its next turn.
 * A failed request comes back as text in the result.
 */
#include "engine/net/Http.h"

#include <memory>
#include <optional>

#include <curl/curl.h>

#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr long kMostRedirects = 5;
constexpr const char* kProtocols = "http,https";

// One request under way.
class Transfer {
public:
    Transfer(const std::string& url, const HttpLimits& limits) : maxBytes_(limits.maxBytes) {
        if (!url.starts_with("http://") && !url.starts_with("https://")) {
            result_ = HttpResult{.error = "not an http or https address"};
            return;
        }
        CURL* request = request_.get();
        curl_easy_setopt(request, CURLOPT_URL, url.c_str());
        curl_easy_setopt(request, CURLOPT_PROTOCOLS_STR, kProtocols);
        // Redirect targets have their own protocol list in libcurl, so the one above would not
        // restrict them.
        curl_easy_setopt(request, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(request, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(request, CURLOPT_MAXREDIRS, kMostRedirects);
        // This limits the whole transfer, connecting included, and not each wait for data.
        curl_easy_setopt(request, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.timeout.count()));
        curl_easy_setopt(request, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(request, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        // libcurl keeps this pointer for the callback, so the object must stay at its address.
        // Deleting the copy operations also rules out moves.
        curl_easy_setopt(request, CURLOPT_WRITEDATA, this);
        if (curl_multi_add_handle(session_.get(), request) != CURLM_OK) result_ = Conclude(CURLE_FAILED_INIT);
    }

    // The request has to leave the session before either handle is cleaned up, which the members
    // do right after this body.
    ~Transfer() { curl_multi_remove_handle(session_.get(), request_.get()); }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    // Does what can be done without waiting, and gives the result once there is one.
    const std::optional<HttpResult>& Advance() {
        // A settled transfer gives the same result on each further call without touching libcurl,
        // and an address refused in the constructor ends here too.
        if (result_) return result_;
        int count = 0;
        if (curl_multi_perform(session_.get(), &count) != CURLM_OK) return result_ = Conclude(CURLE_FAILED_INIT);
        // The session holds a single request, so the first message found is its end.
        if (const CURLMsg* end = curl_multi_info_read(session_.get(), &count)) result_ = Conclude(end->data.result);
        return result_;
    }

    void WaitForTraffic() {
        // The poll returns early when there is traffic; this only bounds an idle wait.
        constexpr int kLongestWaitMilliseconds = 100;
        curl_multi_poll(session_.get(), nullptr, 0, kLongestWaitMilliseconds, nullptr);
    }

private:
    static std::size_t Receive(char* data, std::size_t /*unit*/, std::size_t size, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        // Returning less than was offered makes libcurl abort with CURLE_WRITE_ERROR, which
        // Conclude reports as too large. With a limit of 10 and 8 bytes held, a chunk of 2 fits
        // and one of 3 ends the transfer.
        if (transfer.body_.size() + size > transfer.maxBytes_) return 0;
        transfer.body_.append(data, size);
        return size;
    }

    HttpResult Conclude(CURLcode code) {
        if (code == CURLE_WRITE_ERROR) return {.error = "the answer is too large"};
        if (code != CURLE_OK) return {.error = curl_easy_strerror(code)};
        long status = 0;
        curl_easy_getinfo(request_.get(), CURLINFO_RESPONSE_CODE, &status);
        // Integer division keeps the class of the status: 204 gives 2 and passes, 404 gives 4 and
        // fails even if a body arrived.
        if (status / 100 != 2) return {.error = "HTTP status " + std::to_string(status)};
        return {.body = std::move(body_)};
    }

    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> request_{curl_easy_init(), &curl_easy_cleanup};
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> session_{curl_multi_init(), &curl_multi_cleanup};
    std::size_t maxBytes_;
    std::string body_;
    std::optional<HttpResult> result_;
};

class DownloadJob final : public Job {
public:
    DownloadJob(const Owner& owner, const std::string& url, std::function<void(const HttpResult&)> done,
                const HttpLimits& limits)
        : Job(owner), transfer_(url, limits), done_(std::move(done)) {}

    void Advance() override {
        const std::optional<HttpResult>& result = transfer_.Advance();
        if (!result) return;
        Stop();
        Call(done_, *result);
    }

private:
    Transfer transfer_;
    std::function<void(const HttpResult&)> done_;
};

}  // namespace

HttpResult Download(const std::string& url, const HttpLimits& limits) {
    Transfer transfer(url, limits);
    while (!transfer.Advance()) transfer.WaitForTraffic();
    // The loop ended with a result stored, so this call merely reads it.
    return *transfer.Advance();
}

Task DownloadLater(const Owner& owner, const std::string& url, std::function<void(const HttpResult&)> done,
                   const HttpLimits& limits) {
    // The transfer is set up here, but even a refused address reaches `done` through the job's
    // Advance, like any other result.
    return World::Current().scheduler.Add(std::make_shared<DownloadJob>(owner, url, std::move(done), limits));
}

}  // namespace engine
