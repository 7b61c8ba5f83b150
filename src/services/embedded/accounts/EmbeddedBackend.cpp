/*
 * Plays the online backend on top of the local database. LogIn checks the social token, finds or
 * makes the account and remembers its id; the calls for data and boards then go through Serve,
 * which refuses them while no id is remembered. The work is done during the call itself, and only
 * the reply waits for a later frame. An exception of type std::runtime_error thrown in the work
 * becomes the error of that reply.
 */
#include "services/embedded/accounts/EmbeddedBackend.h"

#include <algorithm>

#include <fmt/core.h>

#include "services/embedded/accounts/Fingerprint.h"

namespace services {
namespace {

using engine::Database;
using engine::SqlRow;

constexpr const char* kService = "backend";

// The id is derived from person and title, so the same pair leads back to the same account. It is
// padded to 16 hex digits: a fingerprint of 0x1F gives "000000000000001F".
BackendAccount FindOrMakeAccount(Database& database, const std::string& person, const std::string& title) {
    const std::string id = fmt::format("{:016X}", Fingerprint(person + '/' + title));
    // RETURNING yields a row only if one was inserted, which tells a new account from an old one.
    // The name therefore needs a query of its own.
    const auto made = database.Run("INSERT OR IGNORE INTO accounts (id, person, title) VALUES (?, ?, ?) RETURNING id",
                                   {id, person, title});
    const auto rows = database.Run("SELECT display_name FROM accounts WHERE id = ?", {id});
    if (rows.empty()) throw std::runtime_error("The account cannot be made");
    return {.id = id, .displayName = rows[0].Text(0), .isNew = !made.empty()};
}

// `first` counts from 0 and may be negative, which simply starts at the top. Fewer than `count`
// rows come back when the board ends sooner.
Board ReadBoard(Database& database, const std::string& statistic, std::int64_t first, std::int64_t count) {
    Board board;
    for (const SqlRow& row : database.Run("SELECT position, value, account, display_name, avatar_url FROM boards"
                                          " WHERE name = ? AND position >= ? ORDER BY position LIMIT ?",
                                          {statistic, first, count})) {
        board.push_back(
            {static_cast<int>(row.Int(0)), static_cast<int>(row.Int(1)), row.Text(2), row.Text(3), row.Text(4)});
    }
    return board;
}

}  // namespace

template <class T, class Work>
void EmbeddedBackend::Serve(const char* name, Json data, Reply<T> reply, Work work) {
    switchboard_.Serve({kService, name, std::move(data)}, Switchboard::Needs::Network, std::move(reply), [&] {
        // Checked inside the work, so that a missing login reaches the caller as a failed reply,
        // and before Open, so that such a call does not create the database.
        if (account_.empty()) throw std::runtime_error("Not logged in");
        return work(file_.Open());
    });
}

void EmbeddedBackend::LogIn(const std::string& titleId, const std::string& socialToken, Reply<BackendAccount> reply) {
    // Cleared before anything can fail or stall, so an unsuccessful login leaves nobody logged in,
    // not the previous account. Only the title goes into the journal, as the token must stay out
    // of it.
    account_.clear();
    switchboard_.Serve({kService, "LogIn", {{"titleId", titleId}}}, Switchboard::Needs::Network, std::move(reply), [&] {
        const std::optional<SocialSession> session = social_.Session();
        if (!session || session->token != socialToken) throw std::runtime_error("The token is not valid");
        BackendAccount account = FindOrMakeAccount(file_.Open(), session->userId, titleId);
        account_ = account.id;
        return account;
    });
}

void EmbeddedBackend::ForgetCredentials() {
    // Written straight to the journal: there is no reply to fail, so the faults have no say here.
    switchboard_.journal.Add({kService, "ForgetCredentials"});
    account_.clear();
}

void EmbeddedBackend::SetDisplayName(const std::string& name, Reply<> reply) {
    Serve("SetDisplayName", {{"name", name}}, std::move(reply), [&](Database& database) {
        database.Run("UPDATE accounts SET display_name = ? WHERE id = ?", {name, account_});
    });
}

void EmbeddedBackend::SetAvatarUrl(const std::string& url, Reply<> reply) {
    Serve("SetAvatarUrl", {{"url", url}}, std::move(reply), [&](Database& database) {
        database.Run("UPDATE accounts SET avatar_url = ? WHERE id = ?", {url, account_});
    });
}

void EmbeddedBackend::UpdateUserData(const UserData& values, Reply<> reply) {
    Serve("UpdateUserData", values, std::move(reply), [&](Database& database) {
        // One transaction, so either all the values are stored or none. Keys that are not among
        // them keep what they had.
        database.Transact([&] {
            for (const auto& [key, value] : values) {
                database.Run("REPLACE INTO user_data VALUES (?, ?, ?)", {account_, key, value});
            }
        });
    });
}

// Reads the data of whichever account is named, not just the caller's own. Keys with nothing
// stored are absent from the answer and are no error.
void EmbeddedBackend::GetUserData(const std::string& accountId, const std::vector<std::string>& keys,
                                  Reply<UserData> reply) {
    Serve("GetUserData", {{"account", accountId}, {"keys", keys}}, std::move(reply), [&](Database& database) {
        UserData values;
        for (const SqlRow& row : database.Run("SELECT key, value FROM user_data WHERE account = ?", {accountId})) {
            if (std::ranges::count(keys, row.Text(0)) > 0) values[row.Text(0)] = row.Text(1);
        }
        return values;
    });
}

void EmbeddedBackend::UpdateStatistic(const std::string& statistic, int value, Reply<> reply) {
    Serve("UpdateStatistic", {{"statistic", statistic}, {"value", value}}, std::move(reply), [&](Database& database) {
        // The new value replaces the old even when it is lower. REPLACE inserts a fresh row, so
        // posting again moves the account behind others with an equal value.
        database.Run("REPLACE INTO statistics VALUES (?, ?, ?)", {statistic, account_, std::int64_t{value}});
    });
}

void EmbeddedBackend::GetLeaderboard(const std::string& statistic, int maxResults, Reply<Board> reply) {
    Serve("GetLeaderboard", {{"statistic", statistic}, {"maxResults", maxResults}}, std::move(reply),
          [&](Database& database) { return ReadBoard(database, statistic, 0, maxResults); });
}

void EmbeddedBackend::GetLeaderboardAround(const std::string& statistic, const std::string& accountId, int maxResults,
                                           Reply<Board> reply) {
    const Json data = {{"statistic", statistic}, {"account", accountId}, {"maxResults", maxResults}};
    Serve("GetLeaderboardAround", data, std::move(reply), [&](Database& database) {
        const auto own =
            database.Run("SELECT position FROM boards WHERE name = ? AND account = ?", {statistic, accountId});
        // An account that has not posted gets an empty board, not an error.
        if (own.empty()) return Board();
        // Puts the account in the middle. At position 7 with 5 results, the start is 7 - 2 = 5 and
        // the rows are 5 to 9; at position 1 the start is -1, which gives rows 0 to 4.
        return ReadBoard(database, statistic, own[0].Int(0) - maxResults / 2, maxResults);
    });
}

}  // namespace services
