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
        if (depth > kDeepestRecord) throw ResourceError(key, "nested too deeply");
        return true;
    };
    Json record = Json::parse(text, refuseDeepNesting, false);
    if (record.is_discarded()) throw ResourceError(key, "not JSON");
    return {std::move(record), std::string(key)};
}

}  // namespace

int AddToSaved(std::string_view key, int amount) {
    const int sum = TruncateToInt(static_cast<double>(The<Settings>().GetInt(key)) + amount);
    The<Settings>().SetInt(key, sum);
    return sum;
}

std::optional<DateTime> LoadDate(std::string_view key) {
    return ParseDateTime(The<Settings>().GetString(key));
}

void SaveDate(std::string_view key, DateTime time) {
    The<Settings>().SetString(key, FormatDateTime(time));
}

bool BeginNewDay(std::string_view dayKey) {
    const auto last = LoadDate(dayKey);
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
    return The<Settings>().GetInt(countKey);
}

int DailyCounter::Increment() const {
    ResetIfNewDay();
    return AddToSaved(countKey);
}

bool SavedJson::Read(const std::function<void(const Config&)>& read) const {
    const std::string text = The<Settings>().GetString(key);
    if (text.empty()) return false;
    try {
        read(ParseRecord(text, key));
        return true;
    } catch (const ResourceError& error) {
        Log::Warning("[SAVE] Unreadable, so taken as missing: {0}", error.what());
        return false;
    }
}

void SavedJson::Save(const Json& record) const {
    The<Settings>().SetString(key, record.dump(-1, ' ', false, Json::error_handler_t::replace));
}

void SavedJson::Upload(bool isLastUpdate) const {
    PlayFapManager::Instance().UpdateUserData({{std::string(cloudKey), The<Settings>().GetString(key)}}, {},
                                              isLastUpdate);
}

}  // namespace game
