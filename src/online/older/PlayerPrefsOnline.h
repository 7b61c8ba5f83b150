#pragma once

#include <string>
#include <vector>

#include "foundation/Singleton.h"

namespace game {

enum class ValueTypeEnum { INT, STRING, FLOAT };

struct SaveDataObject {
    std::string Key;
    std::string Value;
    std::string ValueType;

    static SaveDataObject FromConfig(const Config& fields);
};

// A layer over the settings store that remembers each key that passes through it, and can save that record as one text.
class PlayerPrefsOnline : public SingletonClass<PlayerPrefsOnline> {
public:
    static constexpr char SAVEKEY_PlayerPrefsOnline[] = "SAVEKEY_PlayerPrefsOnline";

    static bool HasKey(const std::string& key);

    int GetInt(const std::string& key, int fallback);
    float GetFloat(const std::string& key, float fallback);
    std::string GetString(const std::string& key, const std::string& fallback);
    bool GetBool(const std::string& key, bool fallback) { return GetInt(key, fallback ? 1 : 0) == 1; }

    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    void SetBool(const std::string& key, bool value);

    // Takes in the saved record, except for the keys that are known already.
    void Init();
    void UploadData() const;

private:
    template <class T>
    T AddKey(const std::string& key, T value, ValueTypeEnum kind);
    SaveDataObject* Find(const std::string& key);

    std::vector<SaveDataObject> dataTemp;  // in the order of first use
};

}  // namespace game
