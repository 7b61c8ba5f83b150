#pragma once

#include "services/Backend.h"
#include "services/SocialLogin.h"
#include "services/embedded/Switchboard.h"
#include "services/embedded/accounts/BackendFile.h"

namespace services {

// The backend in a file. It takes only the token of the session that `social` holds, and its boards hold nobody but
// those who have posted to them.
class EmbeddedBackend final : public Backend {
public:
    EmbeddedBackend(Switchboard& switchboard, BackendFile& file, const SocialLogin& social)
        : switchboard_(switchboard), file_(file), social_(social) {}

    void LogIn(const std::string& titleId, const std::string& socialToken, Reply<BackendAccount> reply) override;
    void ForgetCredentials() override;
    void SetDisplayName(const std::string& name, Reply<> reply) override;
    void SetAvatarUrl(const std::string& url, Reply<> reply) override;
    void UpdateUserData(const UserData& values, Reply<> reply) override;
    void GetUserData(const std::string& accountId, const std::vector<std::string>& keys,
                     Reply<UserData> reply) override;
    void UpdateStatistic(const std::string& statistic, int value, Reply<> reply) override;
    void GetLeaderboard(const std::string& statistic, int maxResults, Reply<Board> reply) override;
    void GetLeaderboardAround(const std::string& statistic, const std::string& accountId, int maxResults,
                              Reply<Board> reply) override;

private:
    // A call that needs a login. `work` is given the database.
    template <class T, class Work>
    void Serve(const char* name, Json data, Reply<T> reply, Work work);

    Switchboard& switchboard_;
    BackendFile& file_;
    const SocialLogin& social_;
    std::string account_;
};

}  // namespace services
