/*
 * Translates between the device's saved game and the text map kept in the cloud, with one table,
 * kRestored, tying a cloud name to its saved key, form and starting value. Going up, Collect reads
 * the device's values by cloud name. Coming back, Restore checks the values against their forms
 * before it writes the first one. A few values go up but are not restored, so DeviceValue answers
 * for them apart from the table.
 */
#include "online/backend/CloudCopy.h"

#include <nlohmann/json.hpp>

#include "engine/storage/Settings.h"
#include "foundation/Const.h"
#include "foundation/player/PlayerData.h"
#include "foundation/saving/SavedNumbers.h"
#include "online/backend/Sync.h"

namespace game::CloudCopy {
namespace {

using namespace Const;

// Integer and Currency are numbers read by ParseInt; the other forms are saved as text, which
// IsSound checks by form.
enum class Form { Integer, Currency, Levels, Record, Counters, Times };

// What a restore does when the cloud has nothing for a key.
enum class IfAbsent { Reset, Keep };

// `name` is the key in the cloud and `saved` the one on the device; they may differ, as REMOVE_ADS
// is saved under SHOW_AD. In an integer row `initial` must parse as a number, since the result is
// used without a check.
struct Key {
    std::string_view name;
    std::string_view saved;
    Form form;
    std::string_view initial;
    IfAbsent ifAbsent = IfAbsent::Reset;

    bool IsInteger() const { return form == Form::Integer || form == Form::Currency; }
};

// In the order of the restore.
constexpr Key kRestored[] = {
    {HIGHEST_LEVEL, PlayerData::KEY_HIGHEST_LEVEL, Form::Integer, "0"},
    {HIGHEST_ENDLESS_LEVEL, PlayerData::KEY_HIGHEST_ENDLESS_LEVEL, Form::Integer, "0"},
    {TECHNOLOGY, TECHNOLOGY, Form::Record, ""},
    {TECHNOLOGY_COUNT, PlayerData::AMOUNT_UPGRADE_TECHNOLOGY, Form::Integer, "0"},
    {GEM, PlayerData::KEY_GEM, Form::Currency, "0"},
    {GOLD, PlayerData::KEY_GOLD, Form::Currency, "0"},
    {SHARD, PlayerData::KEY_SHARD, Form::Integer, "0"},
    {UNIT_SKIN, "unit_skin", Form::Levels, "0_0_0_0_0_0_0"},
    {UNIT_LEVEL, "unit_upgrade", Form::Levels, "0_0_0_0_0_0_0_0"},
    {UNIT_TALENT, "unit_talent", Form::Levels, "0@-1@-1_0@-1@-1_0@-1@-1_0@-1@-1_0@-1@-1_0@-1@-1_0@-1@-1"},
    {STATUE_LEVEL, "statue_upgrade", Form::Levels, "0"},
    {Sync::SKINSTATUE, Sync::SKINSTATUE, Form::Record, ""},
    {INTER_AD_COUNT, INTER_AD_COUNT, Form::Integer, "0"},
    {REMOVE_ADS, SHOW_AD, Form::Integer, "1"},
    {GOLD_EARN_RATE, GOLD_EARN_RATE, Form::Integer, "1"},
    {Sync::SKINUNIT, Sync::SKINUNIT, Form::Record, "", IfAbsent::Keep},
    {Sync::TALENTUNLOCK, Sync::TALENTUNLOCK, Form::Record, "", IfAbsent::Keep},
    {CHAPTER_DATA, CHAPTER_DATA, Form::Record, "", IfAbsent::Keep},
    {Sync::SKINSHARDDATA, Sync::SKINSHARDDATA, Form::Record, "", IfAbsent::Keep},
    {ACHIEVEMENT_DATA, ACHIEVEMENT_DATA, Form::Record, "", IfAbsent::Keep},
    {BOOSTER_JSON, POWER_UP, Form::Record, "[0,0,0,0,0,0,0,0,0,0,0,0,0,0]"},
    {LIMITED_PACK, "BOUGHT_PACK_1", Form::Integer, "0"},
    {STARTER_PACK, "BOUGHT_PACK_2", Form::Integer, "0"},
    {STAR_COUNT, "STAR_LEVEL_COUNT", Form::Integer, "0"},
    {RANK_POINT, RANK_POINT, Form::Integer, "0"},
    {SYNC_PROGRESS_JSON, Sync::DATA, Form::Counters, ""},
    {TIME_PROGRESS_JSON, Sync::TIMEDATA, Form::Times, ""},
};

std::string DeviceValue(std::string_view name) {
    const Settings& settings = The<Settings>();
    if (name == POWER_SCORE) return std::to_string(RoundToInt(PlayerData::Instance().POWER()));
    if (name == REWARD_VIDEO_COUNT) return std::to_string(settings.GetInt(name));
    if (name == LAST_UPDATE_TIME) return settings.GetString(name);

    // An unknown name throws, so a key added to a batch needs a row in kRestored or a line above.
    const Key* key = std::ranges::find(kRestored, name, &Key::name);
    if (key == std::end(kRestored)) throw std::logic_error(fmt::format("The cloud copy has no key {}", name));
    if (!key->IsInteger()) return settings.GetString(key->saved);
    if (const SavedInt* bounds = SavedNumbers::Find(key->saved)) return std::to_string(bounds->Read());
    // A number without bounds defaults to the table's starting value, so an unsaved one whose
    // `initial` is "1" reads as 1, not 0.
    return std::to_string(settings.GetInt(key->saved, *ParseInt(key->initial)));
}

// Nothing when the cloud has no value. An empty text travels as "0".
std::optional<std::string> CloudValue(const UserData& cloud, const Key& key) {
    const auto entry = cloud.find(key.name);
    // A number may truly be 0, so "0" means no value for the text forms alone. STATUE_LEVEL is
    // such a text: its "0" counts as absent and is then restored as its initial, again "0".
    if (entry == cloud.end() || (!key.IsInteger() && entry->second == "0")) return {};
    return entry->second;
}

// The synced maps carry small counters, flags and times of their own. A key that the copy restores in its own right
// (the wallet, the levels, the records) would pass by that key's check, and so may not stand in them.
bool IsOwnKeyOfTheCopy(std::string_view saved) {
    return std::ranges::find(kRestored, saved, &Key::saved) != std::end(kRestored);
}

bool IsMapOf(const std::string& text, bool (*accepts)(const Json&)) {
    // Parsing without exceptions turns broken text into a discarded value, which is no object and
    // so fails here. An empty object passes.
    const Json map = Json::parse(text, nullptr, false);
    if (!map.is_object()) return false;
    return std::ranges::none_of(map.items(), [](const auto& entry) { return IsOwnKeyOfTheCopy(entry.key()); }) &&
           std::all_of(map.begin(), map.end(), accepts);
}

// A count is never below 0.
bool IsCount(const Json& value) {
    // A 2.5 or a quoted "2" is no integer and fails; going through ParseInt also refuses an
    // integer that it cannot read.
    const auto count = value.is_number_integer() ? ParseInt(value.dump()) : std::nullopt;
    return count && *count >= 0;
}

// Levels checks the characters, not the number of parts. A Record may be a JSON array or object,
// so "[0,0]" passes while "5" and an empty text fail.
bool IsSound(Form form, const std::string& text) {
    switch (form) {
        case Form::Integer: return ParseInt(text).has_value();
        case Form::Currency: return ParseInt(text) && *ParseInt(text) <= PlayerData::kMaxCurrency;
        case Form::Levels: return !text.empty() && text.find_first_not_of("0123456789-_@") == std::string::npos;
        case Form::Record: return Json::parse(text, nullptr, false).is_structured();
        case Form::Counters: return IsMapOf(text, IsCount);
        case Form::Times: return IsMapOf(text, [](const Json& v) { return v.is_string(); });
    }
    return false;
}

// The wallet and the highest levels go through their setters, which tell the screens. Each number is held to the
// bounds that the device reads it within.
void WriteInteger(const Key& key, int cloudValue) {
    const SavedInt* bounds = SavedNumbers::Find(key.saved);
    const int value = bounds ? bounds->Within(cloudValue, "came from the cloud as") : cloudValue;
    PlayerData& player = PlayerData::Instance();
    if (key.name == GOLD) return player.SetGold(value);
    if (key.name == GEM) return player.SetGem(value);
    if (key.name == SHARD) return player.SetShard(value);
    if (key.name == HIGHEST_LEVEL) return player.SetHighestLevel(value);
    if (key.name == HIGHEST_ENDLESS_LEVEL) return player.SetHighestEndlessLevel(value);
    The<Settings>().SetInt(key.saved, value);
}

// A cloud value must have passed IsSound first, because the number is taken from ParseInt without
// a check. A missing GOLD is written as 0, while a missing CHAPTER_DATA leaves the device's record
// as it is.
void Write(const Key& key, const std::optional<std::string>& value) {
    if (!value && key.ifAbsent == IfAbsent::Keep) return;
    const std::string text = value.value_or(std::string(key.initial));
    if (key.IsInteger()) return WriteInteger(key, *ParseInt(text));
    The<Settings>().SetString(key.saved, text);
}

}  // namespace

UserData Collect(const Keys& keys) {
    UserData values;
    for (const std::string_view key : keys) values.emplace(key, DeviceValue(key));
    return values;
}

// Each row of kRestored stands in one of these batches; a new row left out here would be missing
// from a full upload. SendBatch walks them by index.
const std::vector<Keys>& Batches() {
    static const std::vector<Keys> batches = {
        {STAR_COUNT, HIGHEST_ENDLESS_LEVEL, HIGHEST_LEVEL, TECHNOLOGY_COUNT, POWER_SCORE, Sync::TALENTUNLOCK,
         CHAPTER_DATA, Sync::SKINSHARDDATA, ACHIEVEMENT_DATA},
        {REMOVE_ADS, STATUE_LEVEL, BOOSTER_JSON, LIMITED_PACK, STARTER_PACK, INTER_AD_COUNT, GOLD_EARN_RATE},
        {REWARD_VIDEO_COUNT, SYNC_PROGRESS_JSON, TIME_PROGRESS_JSON, RANK_POINT, Sync::SKINSTATUE, Sync::SKINUNIT},
        {GEM, GOLD, SHARD, UNIT_SKIN, UNIT_LEVEL, UNIT_TALENT, TECHNOLOGY},
    };
    return batches;
}

std::vector<std::string> SummaryKeys() {
    return {LAST_UPDATE_TIME, GEM, GOLD, HIGHEST_ENDLESS_LEVEL};
}

// Compares texts, so the cloud must hold the stamp exactly as the device formatted it. A missing
// key counts as a difference.
bool MatchesDevice(const UserData& cloud) {
    return std::ranges::all_of(SummaryKeys(), [&](const std::string& key) {
        return cloud.contains(key) && cloud.at(key) == DeviceValue(key);
    });
}

bool HasStamp(const UserData& cloud) {
    return cloud.contains(LAST_UPDATE_TIME);
}

void LogMissingStamp() {
    Log::Info("Không có key [LAST_UPDATE_TIME] trong Player Data");
}

std::vector<std::string> RestoredKeys() {
    std::vector<std::string> names;
    for (const Key& key : kRestored) names.emplace_back(key.name);
    return names;
}

// Two passes keep it all or nothing: with "abc" for GOLD the first returns false before anything
// is written. Absent values pass the check, so an empty `cloud` succeeds and writes the initial
// value of every Reset row.
bool Restore(const UserData& cloud) {
    for (const Key& key : kRestored) {
        if (const auto value = CloudValue(cloud, key); value && !IsSound(key.form, *value)) {
            Log::Error("[FACEBOOK] The cloud's [{}] cannot be read; nothing was restored", key.name);
            return false;
        }
    }
    for (const Key& key : kRestored) Write(key, CloudValue(cloud, key));
    return true;
}

}  // namespace game::CloudCopy
