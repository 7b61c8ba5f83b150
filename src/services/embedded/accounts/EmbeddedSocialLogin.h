#pragma once

#include <filesystem>

#include "services/SocialLogin.h"
#include "services/embedded/Switchboard.h"
#include "services/embedded/accounts/BackendFile.h"

namespace services {

// Named local accounts, picked or made in a dialog. Who is logged in is remembered in a file of its own, so that it
// outlasts an erased settings store. Tokens are made anew in each run and exist in memory only.
class EmbeddedSocialLogin final : public SocialLogin {
public:
    EmbeddedSocialLogin(Switchboard& switchboard, BackendFile& accounts, std::filesystem::path memoryFile);

    void Initialise(Reply<> reply) override;
    bool IsInitialised() const override { return initialised_; }
    void LogIn(const std::string& permission, Reply<> reply) override;
    void LogOut() override;
    std::optional<SocialSession> Session() const override { return session_; }
    void QueryName(const std::string& query, Reply<std::string> reply) override;
    void QueryPicture(const std::string& query, Reply<std::string> reply) override;

private:
    std::vector<std::string> KnownNames();
    void Enrol(const std::string& name);
    void StartSession(std::string name);
    const std::string& NameOfUser() const;

    Switchboard& switchboard_;
    BackendFile& accounts_;
    std::filesystem::path memoryFile_;
    std::optional<SocialSession> session_;
    std::string name_;
    bool initialised_ = false;
};

}  // namespace services
