/*
 * Loads the settings from an SQLite file at the start and writes changed keys back when frames
 * end. The constructor opens and checks the file; damage leads to Recover, which tries the last
 * good copy and then an empty file. Only after that is the good copy renewed, so it comes from a
 * file that passed the check. From then on Save writes the keys that Settings lists as unsaved,
 * and clears that list once the transaction has gone through.
 */
#include "engine/storage/Profile.h"

#include <cstdlib>
#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSaveFile = "settings.db";
constexpr const char* kGoodCopy = "settings.last-good.db";
constexpr int kFramesBetweenRetries = 120;

// A row whose value is NULL fits none of the three cases and is left out.
Settings::Values ReadValues(Database& database) {
    Settings::Values values;
    for (const SqlRow& row : database.Run("SELECT key, value FROM settings")) {
        const SqlValue& value = row.fields[1];
        if (std::holds_alternative<std::int64_t>(value)) values[row.Text(0)] = static_cast<int>(row.Int(1));
        if (std::holds_alternative<double>(value)) values[row.Text(0)] = static_cast<float>(std::get<double>(value));
        if (std::holds_alternative<std::string>(value)) values[row.Text(0)] = row.Text(1);
    }
    return values;
}

SqlValue ToSql(const Settings::Value& value) {
    if (const auto* integer = std::get_if<int>(&value)) return std::int64_t{*integer};
    if (const auto* real = std::get_if<float>(&value)) return double{*real};
    return std::get<std::string>(value);
}

// With settings.db.damaged-1 present the next name is settings.db.damaged-2, so earlier damaged
// files are kept.
fs::path UnusedNameFor(const fs::path& damaged) {
    for (int number = 1;; ++number) {
        fs::path name = fmt::format("{}.damaged-{}", damaged.string(), number);
        if (!fs::exists(name)) return name;
    }
}

}  // namespace

fs::path Profile::DefaultFolder(std::string_view product) {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && fs::path(data).is_absolute()) return fs::path(data) / product;
    const char* home = std::getenv("HOME");
    if (!home || *home == '\0') throw StorageError("There is no home folder to keep the profile in");
    return fs::path(home) / ".local/share" / product;
}

// An absolute path stays right if the working directory changes later. The order of the members
// matters too: the folder is locked before the database opens and released after it closes.
Profile::Profile(fs::path folder) : folder_(fs::absolute(folder)), lock_(folder_) {
    try {
        if (!TryOpen()) Recover();
    } catch (const fs::filesystem_error& error) {
        throw StorageError(fmt::format("{}: {}", error.path1().string(), error.code().message()));
    }
    KeepGoodCopy();
}

Profile::~Profile() {
    Save();
}

bool Profile::TryOpen() {
    const fs::path file = folder_ / kSaveFile;
    try {
        // SQLite would take a file that was cut down to nothing for a new one.
        if (fs::exists(file) && fs::is_empty(file)) throw StorageError(file.string() + ": it is empty", true);
        database_.emplace(file);
        const std::vector<SqlRow> findings = database_->Run("PRAGMA quick_check");
        if (findings.empty() || findings[0].Text(0) != "ok") throw StorageError(file.string() + ": it is torn", true);
        // The value column has no type, so SQLite keeps integers, reals and texts as they were
        // bound and ReadValues can tell them apart.
        database_->Run("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
        settings_ = Settings(ReadValues(*database_));
        return true;
    } catch (const StorageError& error) {
        // A full disk or a missing permission says nothing against the content, so it must not
        // lead to Recover.
        if (!error.IsDamage()) throw;
        Log::Error("[STORAGE] Damaged save file {}", error.what());
        database_.reset();
        return false;
    }
}

void Profile::Recover() {
    const fs::path file = folder_ / kSaveFile;
    SetDamagedFileAside();
    if (fs::exists(folder_ / kGoodCopy)) {
        // Replaced in one step: were the save file ever absent, a start would take the player for a new one.
        const fs::path draft = file.string() + ".new";
        fs::copy_file(folder_ / kGoodCopy, draft, fs::copy_options::overwrite_existing);
        fs::rename(draft, file);
        if (TryOpen()) return Log::Warning("[STORAGE] Using the copy from the last good start");
        SetDamagedFileAside();
    }
    Log::Warning("[STORAGE] There is no good copy; starting afresh");
    fs::remove(file);
    if (!TryOpen()) throw StorageError(file.string() + " cannot be made");
}

void Profile::SetDamagedFileAside() {
    const fs::path file = folder_ / kSaveFile;
    const fs::path aside = UnusedNameFor(file);
    // Copied rather than moved, so that the save file stays in place until Recover renames another
    // over it.
    fs::copy_file(file, aside);
    // A write-ahead log left under the old name could be taken by SQLite for that of the new file.
    for (const char* companion : {"-wal", "-shm"}) {
        if (fs::exists(file.string() + companion)) fs::rename(file.string() + companion, aside.string() + companion);
    }
    Log::Warning("[STORAGE] It is kept as {}", aside.string());
}

void Profile::KeepGoodCopy() {
    // After starting afresh, a copy would replace the spare one by an empty database.
    if (settings_.All().empty()) return;
    try {
        database_->CopyTo(folder_ / kGoodCopy);
    } catch (const StorageError& error) {
        Log::Warning("[STORAGE] No spare copy was made: {}", error.what());
    }
}

void Profile::ProvideTo(World& world) {
    world.Provide(settings_);
    world.frameEnded.Subscribe(*this, [this] { OnFrameEnded(); });
}

void Profile::OnFrameEnded() {
    // A failure sets the count to 120, so the next 119 frame ends are skipped and the 120th tries
    // again.
    if (failing_ && --framesUntilRetry_ > 0) return;
    Save();
}

bool Profile::Save() {
    if (settings_.Unsaved().empty()) return true;
    try {
        database_->Transact([this] {
            for (const std::string& key : settings_.Unsaved()) Write(key);
        });
    } catch (const StorageError& error) {
        if (!std::exchange(failing_, true)) Log::Error("[STORAGE] Progress cannot be saved: {}", error.what());
        framesUntilRetry_ = kFramesBetweenRetries;
        return false;
    }
    if (std::exchange(failing_, false)) Log::Info("[STORAGE] Progress is saved again");
    settings_.MarkSaved();
    return true;
}

void Profile::Write(const std::string& key) {
    const auto entry = settings_.All().find(key);
    // An unsaved key without a value was deleted. If it never reached the disk, the DELETE matches
    // no row.
    if (entry == settings_.All().end()) {
        database_->Run("DELETE FROM settings WHERE key = ?", {key});
    } else {
        database_->Run("REPLACE INTO settings (key, value) VALUES (?, ?)", {key, ToSql(entry->second)});
    }
}

}  // namespace engine
