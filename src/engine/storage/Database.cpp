/*
 * Wraps one SQLite connection. Run is the central path: it prepares a statement, binds the
 * parameters, collects all rows in memory and finalizes the statement. Transact and CopyTo build
 * on it. Result codes go through Check, which turns failures into StorageError and marks those
 * that point to a damaged file.
 */
#include "engine/storage/Database.h"

#include <fmt/core.h>
#include <sqlite3.h>

namespace engine {
namespace {

// How long to wait for another process that is writing to the same file.
constexpr int kBusyMilliseconds = 2000;

struct Finalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};

struct Binder {
    sqlite3_stmt* statement;
    int index;

    int operator()(std::monostate) const { return sqlite3_bind_null(statement, index); }
    int operator()(std::int64_t value) const { return sqlite3_bind_int64(statement, index, value); }
    int operator()(double value) const { return sqlite3_bind_double(statement, index, value); }
    int operator()(const std::string& value) const {
        // SQLITE_STATIC makes no copy, so the string must live until the last step. The parameters
        // do, since they last for the whole call of Run.
        return sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
};

SqlValue ReadField(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER: return std::int64_t{sqlite3_column_int64(statement, column)};
        case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
        case SQLITE_TEXT: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            // The length is asked after the text, since fetching the text may convert it. Passing
            // it on keeps zero bytes inside the string.
            return std::string(text, sqlite3_column_bytes(statement, column));
        }
        // Nulls and blobs both come back as a default value.
        default: return {};
    }
}

SqlRow ReadRow(sqlite3_stmt* statement) {
    SqlRow row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        row.fields.push_back(ReadField(statement, column));
    }
    return row;
}

}  // namespace

std::int64_t SqlRow::Int(std::size_t column) const {
    const auto* value = std::get_if<std::int64_t>(&fields.at(column));
    // A value of another type is not converted: a stored 2.5 reads as 0. A column out of range
    // throws.
    return value ? *value : 0;
}

std::string SqlRow::Text(std::size_t column) const {
    const auto* value = std::get_if<std::string>(&fields.at(column));
    return value ? *value : "";
}

void Database::Closer::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

Database::Database(std::filesystem::path file) : file_(std::move(file)) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file_.c_str(), &opened);
    // SQLite usually hands out a connection even when opening fails. It is taken over before the
    // check, which reads the error message from it and may throw.
    connection_.reset(opened);
    Check(result);
    // Opening falls back to reading only when the file may not be written, and reports no error.
    if (sqlite3_db_readonly(opened, "main") == 1) throw StorageError(file_.string() + " cannot be written");
    sqlite3_busy_timeout(opened, kBusyMilliseconds);

    // With a write-ahead log a commit is whole however the process ends, and no frame waits for the disk.
    Run("PRAGMA synchronous = OFF");
    Run("PRAGMA journal_mode = WAL");
    // Syncing is off only for the change of journal mode; from here the log is synced at
    // checkpoints.
    Run("PRAGMA synchronous = NORMAL");
}

std::vector<SqlRow> Database::Run(const char* statement, std::initializer_list<SqlValue> parameters) {
    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v2(connection_.get(), statement, -1, &prepared, nullptr));
    const std::unique_ptr<sqlite3_stmt, Finalizer> owned(prepared);

    int index = 0;
    // SQLite counts parameters from 1, hence the increment before use.
    for (const SqlValue& parameter : parameters) Check(std::visit(Binder{prepared, ++index}, parameter));

    std::vector<SqlRow> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(prepared)) == SQLITE_ROW) rows.push_back(ReadRow(prepared));
    Check(result);
    return rows;
}

void Database::Transact(const Action& work) {
    // Taking the write lock at the start puts the wait for another writer before `work`, not in
    // the middle of it. SQLite does not nest transactions, so `work` must not call Transact.
    Run("BEGIN IMMEDIATE");
    try {
        work();
        Run("COMMIT");
    } catch (...) {
        // Some failures have rolled back already, so the outcome is of no interest.
        sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::CopyTo(const std::filesystem::path& file) {
    // The copy is written beside its target and then renamed over it, so a failed copy leaves the
    // old file as it was. This cannot run inside Transact, since SQLite refuses VACUUM in a
    // transaction.
    const std::filesystem::path draft = file.string() + ".new";
    std::error_code error;
    // VACUUM INTO refuses a file that has content, so the remains of an interrupted copy go first.
    // Having none is normal, so the error is ignored.
    std::filesystem::remove(draft, error);
    std::filesystem::remove(draft.string() + "-journal", error);
    Run("VACUUM INTO ?", {draft.string()});
    std::filesystem::rename(draft, file, error);
    if (error) throw StorageError(fmt::format("{}: {}", file.string(), error.message()));
}

void Database::Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_DONE) return;

    // The statements are the program's own, so one that makes no sense has met tables that are not.
    const bool damaged = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
    // A file that stays locked past the busy timeout, or a full disk, also throws, but without the
    // mark of damage.
    throw StorageError(fmt::format("{}: {}", file_.string(), sqlite3_errmsg(connection_.get())), damaged);
}

}  // namespace engine
