/*
 * Passes reads and writes on to the settings store and notes each value in dataTemp as key, text
 * and type. UploadData saves these notes as one JSON record, which is itself a setting, and Init
 * reads them back into dataTemp without writing the values to the settings. HasKey asks the store
 * alone and notes nothing.
 */
#include "online/older/PlayerPrefsOnline.h"

#include <nlohmann/json.hpp>

#include "engine/storage/Settings.h"
#include "foundation/saving/Saved.h"

namespace game {
namespace {

constexpr SavedJson kRecord{PlayerPrefsOnline::SAVEKEY_PlayerPrefsOnline};

}  // namespace

SaveDataObject SaveDataObject::FromConfig(const Config& fields) {
    // The three go in by position and are all strings, so a swapped pair would still compile.
    return {fields.Get<std::string>("Key"), fields.Get<std::string>("Value"), fields.Get<std::string>("ValueType")};
}

SaveDataObject* PlayerPrefsOnline::Find(const std::string& key) {
    const auto entry = std::ranges::find(dataTemp, key, &SaveDataObject::Key);
    // The pointer leads into dataTemp, so use it before an entry is added.
    return entry == dataTemp.end() ? nullptr : &*entry;
}

template <class T>
T PlayerPrefsOnline::AddKey(const std::string& key, T value, ValueTypeEnum kind) {
    SaveDataObject* known = Find(key);
    // One entry per key: setting a key to 1 and then to 5 leaves a single entry with the text "5".
    // The value is returned so that a caller can note it and pass it on in one expression.
    SaveDataObject& entry = known ? *known : dataTemp.emplace_back();
    entry.Key = key;
    entry.Value = fmt::format("{}", value);
    entry.ValueType = EnumName(kind);
    return value;
}

bool PlayerPrefsOnline::HasKey(const std::string& key) {
    return The<Settings>().HasKey(key);
}

int PlayerPrefsOnline::GetInt(const std::string& key, int fallback) {
    // Reading notes the key too, and when nothing is stored it is the fallback that gets noted.
    return AddKey(key, The<Settings>().GetInt(key, fallback), ValueTypeEnum::INT);
}

float PlayerPrefsOnline::GetFloat(const std::string& key, float fallback) {
    return AddKey(key, The<Settings>().GetFloat(key, fallback), ValueTypeEnum::FLOAT);
}

std::string PlayerPrefsOnline::GetString(const std::string& key, const std::string& fallback) {
    return AddKey(key, The<Settings>().GetString(key, fallback), ValueTypeEnum::STRING);
}

void PlayerPrefsOnline::SetInt(const std::string& key, int value) {
    The<Settings>().SetInt(key, AddKey(key, value, ValueTypeEnum::INT));
}

void PlayerPrefsOnline::SetFloat(const std::string& key, float value) {
    The<Settings>().SetFloat(key, AddKey(key, value, ValueTypeEnum::FLOAT));
}

void PlayerPrefsOnline::SetString(const std::string& key, const std::string& value) {
    The<Settings>().SetString(key, AddKey(key, value, ValueTypeEnum::STRING));
}

void PlayerPrefsOnline::SetBool(const std::string& key, bool value) {
    AddKey(key, value ? "True" : "False", ValueTypeEnum::INT);
    The<Settings>().SetBool(key, value);
}

void PlayerPrefsOnline::Init() {
    kRecord.Read([this](const Config& record) {
        for (SaveDataObject& entry : record.Get<std::vector<SaveDataObject>>("Datas")) {
            // An entry with the record's own key would hold a copy of the record inside itself.
            if (entry.Key == kRecord.key) {
                Log::Error("###=>we broke{}", entry.Value);
            } else if (Find(entry.Key)) {
                Log::Error("{}", entry.Key);
            } else {
                dataTemp.push_back(std::move(entry));
            }
        }
    });
}

void PlayerPrefsOnline::UploadData() const {
    Json entries = Json::array();
    for (const SaveDataObject& entry : dataTemp) {
        // Reading or writing the record through this class notes its key as well. Saved along, the
        // old record would sit inside the new one and grow with each save.
        if (entry.Key == kRecord.key) continue;
        entries.push_back({{"Key", entry.Key}, {"Value", entry.Value}, {"ValueType", entry.ValueType}});
    }
    kRecord.Save({{"Datas", entries}});
    Log::Error("{}to json :{}", entries.size(), The<Settings>().GetString(kRecord.key));
}

}  // namespace game
