/*
 * Looks up and changes values in memory, and notes the keys that were changed or deleted for a
 * Profile to write later.
 */
#include "engine/storage/Settings.h"

namespace engine {

template <class T>
const T* Settings::Find(std::string_view key) const {
    const auto entry = values_.find(key);
    return entry == values_.end() ? nullptr : std::get_if<T>(&entry->second);
}

int Settings::GetInt(std::string_view key, int fallback) const {
    const auto* value = Find<int>(key);
    return value ? *value : fallback;
}

float Settings::GetFloat(std::string_view key, float fallback) const {
    const auto* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) const {
    const auto* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Settings::Set(std::string_view key, Value value) {
    const auto entry = values_.find(key);
    // An equal value is not noted, which spares a write. The integer 1 and the float 1 differ, as
    // variants compare their types too.
    if (entry != values_.end() && entry->second == value) return;
    values_.insert_or_assign(std::string(key), std::move(value));
    unsaved_.emplace(key);
}

void Settings::DeleteKey(std::string_view key) {
    const auto entry = values_.find(key);
    if (entry == values_.end()) return;
    // Noted before the erase, since `key` may view the very text that the entry holds.
    unsaved_.emplace(key);
    values_.erase(entry);
}

void Settings::DeleteAll() {
    for (const auto& [key, value] : values_) unsaved_.insert(key);
    values_.clear();
}

}  // namespace engine
