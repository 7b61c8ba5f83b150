#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A local date and time of day, to the second. Add and subtract std::chrono durations.
using DateTime = std::chrono::local_seconds;

// The same with the fraction of the second, for spans that must not gain or lose the part cut off at each end.
using PreciseTime = std::chrono::local_time<std::chrono::microseconds>;

// The one saved form: "2026-01-05T10:00:00".
std::string FormatDateTime(DateTime time);
std::optional<DateTime> ParseDateTime(std::string_view text);

DateTime StartOfDay(DateTime time);
std::chrono::year_month_day DateOf(DateTime time);
int DayOfMonth(DateTime time);

// Whether both fall on the same calendar date: the same day, month and year.
bool IsSameDay(DateTime one, DateTime other);

// The source of the date and time.
class Calendar {
public:
    virtual ~Calendar() = default;
    virtual DateTime Now() const = 0;
    virtual PreciseTime PreciseNow() const = 0;
};

// The machine's local time.
class SystemCalendar final : public Calendar {
public:
    DateTime Now() const override { return std::chrono::floor<std::chrono::seconds>(PreciseNow()); }
    PreciseTime PreciseNow() const override;
};

// A calendar that moves only when it is told to.
class ManualCalendar final : public Calendar {
public:
    explicit ManualCalendar(DateTime start) : start_(start) {}

    DateTime Now() const override;
    PreciseTime PreciseNow() const override;
    void Set(DateTime time) { *this = ManualCalendar(time); }
    void Advance(double seconds) { elapsed_ += seconds; }

private:
    DateTime start_;
    double elapsed_ = 0;
};

}  // namespace engine
