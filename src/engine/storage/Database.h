#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Owner.h"

struct sqlite3;

namespace engine {

// Something could not be read from or written to disk. The message is one line that is fit to show.
class StorageError : public std::runtime_error {
public:
    explicit StorageError(const std::string& message, bool damaged = false)
        : std::runtime_error(message), damaged_(damaged) {}

    // The file's content is at fault, rather than the disk, its permissions or another process.
    bool IsDamage() const { return damaged_; }

private:
    bool damaged_;
};

// One field of a row, or one parameter of a statement.
using SqlValue = std::variant<std::monostate, std::int64_t, double, std::string>;

// One row of a result. A field of another type than the one asked for reads as 0 or as an empty text.
struct SqlRow {
    std::vector<SqlValue> fields;

    std::int64_t Int(std::size_t column) const;
    std::string Text(std::size_t column) const;
};

// An open SQLite file, which is made if it is absent. Every failure is a StorageError.
class Database {
public:
    explicit Database(std::filesystem::path file);

    // Runs one statement. Values only ever reach it as bound parameters.
    std::vector<SqlRow> Run(const char* statement, std::initializer_list<SqlValue> parameters = {});

    // All of `work` is written or, if it throws, none of it.
    void Transact(const Action& work);

    // Replaces the content of `file` by this database's, in one step.
    void CopyTo(const std::filesystem::path& file);

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
    };

    void Check(int result) const;

    std::filesystem::path file_;
    std::unique_ptr<sqlite3, Closer> connection_;
};

}  // namespace engine
