#include "online/backend/GetRemoteTexture.h"

#include "engine/net/Http.h"
#include "engine/render/Sprite.h"

namespace game::GetRemoteTexture {
namespace {

// A board's pictures are fetched one after the other, so none may take long.
constexpr HttpLimits kLimits{.timeout = std::chrono::seconds(5), .maxBytes = std::size_t{1024} * 1024};

}  // namespace

Task Get(const Owner& owner, const std::string& url, std::function<void(const std::string&)> done) {
    const auto decode = [name = "remote/" + url, done = std::move(done)](const HttpResult& result) {
        done(result.Succeeded() && The<Sprites>().Register(name, result.body) ? name : "");
    };
    return DownloadLater(owner, url, decode, kLimits);
}

}  // namespace game::GetRemoteTexture
