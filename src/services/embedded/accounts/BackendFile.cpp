/*
 * Opens the accounts database at the first request and hands out the same connection from then on.
 * The tables and the view are made in one transaction before anyone gets to see it.
 */
#include "services/embedded/accounts/BackendFile.h"

namespace services {
namespace {

// These statements run at each first opening and pass over what exists, so editing a column here
// does not alter a file that was made earlier. Positions in the view count from 0: values 50, 70
// and 50, posted in that order, stand at 1, 0 and 2.
constexpr const char* kTables[] = {
    "CREATE TABLE IF NOT EXISTS people (id TEXT PRIMARY KEY, name TEXT NOT NULL, last_login INTEGER NOT NULL)",

    "CREATE TABLE IF NOT EXISTS accounts (id TEXT PRIMARY KEY, person TEXT NOT NULL, title TEXT NOT NULL,"
    " display_name TEXT NOT NULL DEFAULT '', avatar_url TEXT NOT NULL DEFAULT '', UNIQUE (person, title))",

    "CREATE TABLE IF NOT EXISTS user_data (account TEXT, key TEXT, value TEXT NOT NULL, PRIMARY KEY (account, key))",

    "CREATE TABLE IF NOT EXISTS statistics (name TEXT, account TEXT, value INTEGER NOT NULL, UNIQUE (name, account))",

    // Of two equal values, the one that was posted first stands higher.
    "CREATE VIEW IF NOT EXISTS boards AS SELECT name,"
    " ROW_NUMBER() OVER (PARTITION BY name ORDER BY value DESC, statistics.rowid) - 1 AS position,"
    " value, account, display_name, avatar_url FROM statistics JOIN accounts ON accounts.id = account",
};

}  // namespace

engine::Database& BackendFile::Open() {
    if (database_) return *database_;
    engine::Database database(std::filesystem::absolute(file_));
    database.Transact([&] {
        for (const char* table : kTables) database.Run(table);
    });
    // Stored only when the tables are there: if a step above throws, the member stays empty and
    // the next call starts again.
    return database_.emplace(std::move(database));
}

}  // namespace services
