#pragma once

#include <map>
#include <string>
#include <vector>

#include "services/Result.h"

namespace services {

using UserData = std::map<std::string, std::string, std::less<>>;

struct BackendAccount {
    std::string id;
    std::string displayName;
    bool isNew = false;
};

struct BoardEntry {
    int position = 0;  // 0 is the first place
    int value = 0;
    std::string accountId;
    std::string displayName;
    std::string avatarUrl;
};

using Board = std::vector<BoardEntry>;

// Accounts with their cloud copies and statistics. Every call needs a login, and writes only to that account.
class Backend {
public:
    virtual ~Backend() = default;

    // Makes the account of the token's owner if there is none.
    virtual void LogIn(const std::string& titleId, const std::string& socialToken, Reply<BackendAccount> reply) = 0;
    virtual void ForgetCredentials() = 0;

    virtual void SetDisplayName(const std::string& name, Reply<> reply) = 0;
    virtual void SetAvatarUrl(const std::string& url, Reply<> reply) = 0;

    // User data is public. A key that the account lacks is absent from the answer.
    virtual void UpdateUserData(const UserData& values, Reply<> reply) = 0;
    virtual void GetUserData(const std::string& accountId, const std::vector<std::string>& keys,
                             Reply<UserData> reply) = 0;

    // Each statistic has a board, highest value first.
    virtual void UpdateStatistic(const std::string& statistic, int value, Reply<> reply) = 0;
    virtual void GetLeaderboard(const std::string& statistic, int maxResults, Reply<Board> reply) = 0;

    // Empty for an account that is not on the board.
    virtual void GetLeaderboardAround(const std::string& statistic, const std::string& accountId, int maxResults,
                                      Reply<Board> reply) = 0;
};

}  // namespace services
