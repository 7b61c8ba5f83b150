#pragma once

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/Prelude.h"

// The shapes in which the game keeps things in the settings store. Text that cannot be read counts as missing.
namespace game {

// What a saved integer that lies outside its bounds is read as: the nearest bound, or, where no value within them is
// sound (a cell of the calendar, a round of the tournament), its initial value.
enum class IfOutside { Clamp, Drop };

// A saved integer, read within what the game can give it. A value outside [lowest, highest] is brought within them, or
// dropped to `initial`, and the save is mended, with a [SAVE] log line; a missing one is `initial`. Arithmetic on it
// never overflows: an addition stops at a bound.
struct SavedInt {
    std::string_view key;
    int lowest = 0;
    int highest = std::numeric_limits<int>::max();
    int initial = 0;
    IfOutside ifOutside = IfOutside::Clamp;

    int Read() const;
    // Writes `value` brought within the bounds (with a log line when it was not), and gives what was written.
    int Write(long long value) const;
    // Adds to what is saved, within the bounds, and gives the new value.
    int Add(long long amount) const;

    // `value` as this key's reading takes it, with a log line when it lies outside, which says how it `came`.
    int Within(long long value, std::string_view came = "was saved as") const;
    bool Holds(long long value) const { return value >= lowest && value <= highest; }
};

// Adds to a saved count, which lies within 0 and the largest integer, and gives the new value.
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
    int perDay = std::numeric_limits<int>::max();  // the most that a day can count, and so the count's highest

    // True when the count went back to 0.
    bool ResetIfNewDay() const;
    // Within 0 and `perDay`.
    int Count() const;
    int Increment() const;
    bool HasLeft() const { return Count() < perDay; }
    int Left() const { return perDay - Count(); }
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
