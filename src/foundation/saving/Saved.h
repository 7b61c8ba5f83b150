#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/Prelude.h"

// The shapes in which the game keeps things in the settings store. Text that cannot be read counts as missing.
namespace game {

// Adds to a saved integer and gives the new value.
int AddToSaved(std::string_view key, int amount = 1);

std::optional<DateTime> LoadDate(std::string_view key);
void SaveDate(std::string_view key, DateTime time);

// True, once, when the date under `dayKey` is missing or another calendar date than today; today's then takes its
// place. The same day of another month or year is another day.
bool BeginNewDay(std::string_view dayKey);

// A saved count that starts again on each new day: constexpr DailyCounter kFreeGold{"..._COUNT", "LAST_DAY_..."}.
// Its screens start the new day as they open; a play taken after midnight counts for the new day whatever is open.
struct DailyCounter {
    std::string_view countKey;
    std::string_view dayKey;

    // True when the count went back to 0.
    bool ResetIfNewDay() const;
    int Count() const;
    int Increment() const;
};

// A record that is saved as JSON text under `key`, and that the backend keeps under `cloudKey` if it has one.
struct SavedJson {
    std::string_view key;
    std::string_view cloudKey = {};

    // Hands the record to `read`. False when it is missing or, after a log line, when it is not JSON or `read` throws
    // a ResourceError, as a Config does when it has the wrong shape.
    bool Read(const std::function<void(const Config&)>& read) const;

    // The record as anything that a Config converts to.
    template <class T>
    std::optional<T> Load() const {
        std::optional<T> value;
        Read([&](const Config& record) { value = record.As<T>(); });
        return value;
    }

    void Save(const Json& record) const;

    // Sends the saved text to the backend. `isLastUpdate` also stamps the time of the last change.
    void Upload(bool isLastUpdate = true) const;
};

}  // namespace game
