#pragma once

#include <optional>
#include <string>

#include "services/Result.h"

namespace services {

// Who is logged in. The token is a secret: it is never logged, and never put in an address.
struct SocialSession {
    std::string userId;
    std::string token;
};

// The player's identity. A login lasts until the logout, also over runs.
class SocialLogin {
public:
    virtual ~SocialLogin() = default;

    virtual void Initialise(Reply<> reply) = 0;
    virtual bool IsInitialised() const = 0;

    // Asks the player who they are. A cancelled login is an error.
    virtual void LogIn(const std::string& permission, Reply<> reply) = 0;
    virtual void LogOut() = 0;
    virtual std::optional<SocialSession> Session() const = 0;

    // Both take a query of the profile service. A picture is the content of an image file.
    virtual void QueryName(const std::string& query, Reply<std::string> reply) = 0;
    virtual void QueryPicture(const std::string& query, Reply<std::string> reply) = 0;
};

}  // namespace services
