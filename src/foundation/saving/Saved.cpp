/*
 * Stands between the game and the settings store, and turns unusable saved data into something the
 * callers can work with. Integers pass through Within on reading and writing, daily counters
 * combine such an integer with a saved date, and JSON records are parsed under a depth limit, with
 * failures reported as a missing record.
 */
#include "foundation/saving/Saved.h"

#include <nlohmann/json.hpp>

#include "engine/storage/Settings.h"
#include "online/backend/PlayFapManager.h"

namespace game {
namespace {

// No record of ours nests this deep, and copying one that nests without limit would exhaust the stack.
constexpr int kDeepestRecord = 32;

Config ParseRecord(const std::string& text, std::string_view key) {
    const auto refuseDeepNesting = [key](int depth, Json::parse_event_t, const Json&) {
        // Runs while the text is being parsed, so the throw ends the work before a deeper record
        // is built. Depth 32 passes, 33 does not.
        if (depth > kDeepestRecord) throw ResourceError(key, "nested too deeply");
        return true;
    };
    // The last argument turns off the parser's own exceptions. Bad text comes back as a discarded
    // value, which becomes a ResourceError, the one type that SavedJson::Read catches.
    Json record = Json::parse(text, refuseDeepNesting, false);
    if (record.is_discarded()) throw ResourceError(key, "not JSON");
    return {std::move(record), std::string(key)};
}

}  // namespace

int SavedInt::Within(long long value, std::string_view came) const {
    if (Holds(value)) return static_cast<int>(value);
    // With bounds 0 to 10 and an initial value of 0, a saved 14 is read as 10 under Clamp and as 0
    // under Drop.
    const int read =
        ifOutside == IfOutside::Drop ? initial : static_cast<int>(std::clamp<long long>(value, lowest, highest));
    Log::Warning("[SAVE] \"{}\" {} {}, beyond what the game gives it ({} to {}), and holds {}", key, came, value,
                 lowest, highest, read);
    return read;
}

int SavedInt::Read() const {
    Settings& saved = The<Settings>();
    if (!saved.HasKey(key)) return initial;
    const int held = saved.GetInt(key, initial);
    const int read = Within(held, "was saved as");
    // Mending the save here means that the next read finds a value within bounds and logs nothing.
    if (read != held) saved.SetInt(key, read);
    return read;
}

int SavedInt::Write(long long value) const {
    const int written = Within(value, "was given");
    The<Settings>().SetInt(key, written);
    return written;
}

int SavedInt::Add(long long amount) const {
    const long long sum = static_cast<long long>(Read()) + amount;  // both within an int: no overflow
    // Clamped before Write, so that reaching a bound logs no warning and a Drop number stops there
    // instead of falling back to its initial value. With a highest of 100, 95 + 10 writes 100.
    return Write(std::clamp<long long>(sum, lowest, highest));
}

int AddToSaved(std::string_view key, int amount) {
    return SavedInt{key}.Add(amount);
}

std::optional<DateTime> LoadDate(std::string_view key) {
    return ParseDateTime(The<Settings>().GetString(key));
}

void SaveDate(std::string_view key, DateTime time) {
    The<Settings>().SetString(key, FormatDateTime(time));
}

bool BeginNewDay(std::string_view dayKey) {
    const auto last = LoadDate(dayKey);
    // Any other date starts a new day, an earlier one included, as after the clock was set back.
    // The first call of a day uses it up, so features that share a dayKey would take it from each
    // other.
    if (last && IsSameDay(*last, Now())) return false;
    SaveDate(dayKey, Now());
    return true;
}

bool DailyCounter::ResetIfNewDay() const {
    if (!BeginNewDay(dayKey)) return false;
    The<Settings>().SetInt(countKey, 0);
    return true;
}

int DailyCounter::Count() const {
    return SavedInt{countKey, 0, perDay}.Read();
}

int DailyCounter::Increment() const {
    // The reset comes before the addition: yesterday's 3 becomes 0 and then 1. Count does no
    // reset, so it gives yesterday's number until one is made.
    ResetIfNewDay();
    return SavedInt{countKey, 0, perDay}.Add(1);
}

bool SavedJson::Read(const std::function<void(const Config&)>& read) const {
    const std::string text = The<Settings>().GetString(key);
    if (text.empty()) return false;
    try {
        // `read` may have taken over part of the record before it throws, so a caller must not
        // rely on what it filled in when the result is false.
        read(ParseRecord(text, key));
        return true;
    } catch (const ResourceError& error) {
        Log::Warning("[SAVE] Unreadable, so taken as missing: {0}", error.what());
        return false;
    }
}

void SavedJson::Save(const Json& record) const {
    // Invalid UTF-8 is written as a replacement character; the default handler would throw.
    The<Settings>().SetString(key, record.dump(-1, ' ', false, Json::error_handler_t::replace));
}

void SavedJson::Upload(bool isLastUpdate) const {
    // Sends the text that is in the store, so a changed record needs Save first.
    PlayFapManager::Instance().UpdateUserData({{std::string(cloudKey), The<Settings>().GetString(key)}}, {},
                                              isLastUpdate);
}

}  // namespace game
