#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// The saved integers, floats and texts, by key. Reach it with The<Settings>().
// Reads and writes touch memory only; a Profile puts each frame's changes on disk as one transaction.
class Settings {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;
    using Keys = std::set<std::string, std::less<>>;

    Settings() = default;
    explicit Settings(Values saved) : values_(std::move(saved)) {}

    // A key that is absent, or that holds another type, gives the fallback.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = "") const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

    // A flag is the integer 1 or 0.
    bool GetBool(std::string_view key, bool fallback = false) const { return GetInt(key, fallback ? 1 : 0) == 1; }
    void SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }

    bool HasKey(std::string_view key) const { return values_.contains(key); }
    void DeleteKey(std::string_view key);
    void DeleteAll();

    const Values& All() const { return values_; }

    // The keys that were set or deleted since the last MarkSaved.
    const Keys& Unsaved() const { return unsaved_; }
    void MarkSaved() { unsaved_.clear(); }

private:
    template <class T>
    const T* Find(std::string_view key) const;
    void Set(std::string_view key, Value value);

    Values values_;
    Keys unsaved_;
};

}  // namespace engine
