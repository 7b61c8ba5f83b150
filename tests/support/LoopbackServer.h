/*
 * Answers HTTP requests on the loopback address from a thread of its own, one client after
 * another. The constructor listens before it starts the thread, so Url() can be used at once, and
 * the destructor ends the loop by shutting the listener down.
 */
#pragma once

#include <cstdlib>
#include <map>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <fmt/core.h>
#include <sys/socket.h>
#include <unistd.h>

namespace engine {

// An HTTP server on this machine that sends a prepared answer for each path. An empty answer is never sent.
class LoopbackServer {
public:
    using Answers = std::map<std::string, std::string>;

    // Every line in `headers` must end with "\r\n", since the blank line before the body follows
    // directly. No length is sent: the closing of the connection marks the end of the body.
    static std::string Answer(int status, const std::string& body, const std::string& headers = "") {
        return fmt::format("HTTP/1.1 {} X\r\nConnection: close\r\n{}\r\n{}", status, headers, body);
    }

    explicit LoopbackServer(Answers answers) : answers_(std::move(answers)) {
        // Keeps clients that honour this variable from sending loopback requests through a proxy.
        setenv("no_proxy", "127.0.0.1", 1);
        // The port stays 0, so the system picks a free one, which getsockname() reads back below.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        if (bind(listener_, generic, size) != 0 || listen(listener_, 8) != 0) throw std::runtime_error("No loopback");
        getsockname(listener_, generic, &size);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }

    ~LoopbackServer() {
        // Wakes the blocked accept() with an error, which ends Serve(). The descriptor is closed
        // after the join, when the thread no longer uses it.
        shutdown(listener_, SHUT_RDWR);
        thread_.join();
        close(listener_);
    }

    std::string Url(const std::string& path) const { return fmt::format("http://127.0.0.1:{}{}", port_, path); }

private:
    void Serve() const {
        std::vector<int> waiting;
        for (int client = 0; (client = accept(listener_, nullptr, nullptr)) >= 0;) {
            const auto entry = answers_.find(ReadPath(client));
            const std::string answer = entry == answers_.end() ? Answer(404, "<html>Not here</html>") : entry->second;
            if (answer.empty()) {
                // The connection is held open, so the client goes on waiting until the server is
                // destroyed.
                waiting.push_back(client);
                continue;
            }
            // With MSG_NOSIGNAL a client that has already left makes send() fail and does not
            // raise SIGPIPE.
            send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
            close(client);
        }
        for (const int client : waiting) close(client);
    }

    static std::string ReadPath(int client) {
        std::string request;
        // Reads byte by byte up to the blank line after the headers, or until the client closes.
        // The path lies between the first two spaces: "GET /a HTTP/1.1" gives "/a".
        for (char next = 0; !request.ends_with("\r\n\r\n") && read(client, &next, 1) == 1;) request += next;
        const std::size_t start = request.find(' ') + 1;
        return request.substr(start, request.find(' ', start) - start);
    }

    Answers answers_;
    int listener_ = socket(AF_INET, SOCK_STREAM, 0);
    int port_ = 0;
    std::thread thread_;
};

}  // namespace engine
