/*
 * Downloads from a small server on this machine, both blocking and as a task that runs while
 * frames go on. The fixture gives each path one fixed answer, good or faulty, and the tests check
 * the body, the error and how long a task lives.
 */
#include "engine/net/Http.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

class HttpTest : public EngineTest {
protected:
    // The length is given because the text holds a zero byte, at which a plain literal would end.
    const std::string bytes{"a\0\xff\r\nb", 6};
    // Declared before the server, whose answers are built from it; members are initialised in the
    // order of their declaration.
    const std::string secret = "file://" + files.Write("secret", "hidden").string();
    LoopbackServer server{{
        {"/bytes", LoopbackServer::Answer(200, bytes)},
        {"/moved", LoopbackServer::Answer(302, "", "Location: /bytes\r\n")},
        {"/circle", LoopbackServer::Answer(302, "", "Location: /circle\r\n")},
        {"/to-file", LoopbackServer::Answer(302, "", "Location: " + secret + "\r\n")},
        {"/cut-short", LoopbackServer::Answer(200, "abc", "Content-Length: 10\r\n")},
        {"/large", LoopbackServer::Answer(200, std::string(5000, 'x'))},
        {"/mute", ""},
    }};
};

TEST_F(HttpTest, FetchesBytesAndFollowsRedirects) {
    EXPECT_EQ(Download(server.Url("/bytes")).body, bytes);
    EXPECT_EQ(Download(server.Url("/moved")).body, bytes);
}

TEST_F(HttpTest, AFailureGivesNoBody) {
    for (const std::string& url : {server.Url("/absent"), server.Url("/circle"), server.Url("/to-file"),
                                   server.Url("/cut-short"), server.Url("/large"), secret, std::string()}) {
        // The limit is one byte below the 5000 of "/large". "/cut-short" promises 10 bytes and
        // sends 3, and those 3 must not be passed on as a body.
        const HttpResult result = Download(url, {.maxBytes = 4999});
        EXPECT_FALSE(result.Succeeded()) << url;
        EXPECT_EQ(result.body, "") << url;
    }
    EXPECT_THAT(Download(server.Url("/mute"), {.timeout = 30ms}).error, HasSubstr("Timeout"));
}

TEST_F(HttpTest, FramesGoOnDuringALaterDownloadWhichEndsWithItsOwner) {
    Node& gone = world.Scene().AddChild("gone");
    // Its callback fails the test if it is ever called, even when the owner's end cuts the
    // download off.
    const Task stalled = DownloadLater(gone, server.Url("/mute"), [](const HttpResult&) { FAIL(); });
    std::string body;
    const Task task = DownloadLater(world.Root(), server.Url("/bytes"), [&](const HttpResult& r) { body = r.body; });
    while (task.IsRunning()) Step();
    EXPECT_EQ(body, bytes);

    EXPECT_TRUE(stalled.IsRunning());
    gone.Destroy();
    Step();
    EXPECT_FALSE(stalled.IsRunning());
}

}  // namespace
}  // namespace engine
