/*
 * Turns local dates and times into their saved text and back, cuts them down to days, and supplies
 * the current time. The day helpers all rest on flooring to midnight. The system calendar reads
 * the clock afresh on each call, while the manual one is a fixed start plus a growing count of
 * seconds.
 */
#include "engine/core/Calendar.h"

#include <ctime>

#include <fmt/core.h>

#include "engine/core/Text.h"

namespace engine {

using namespace std::chrono;

std::string FormatDateTime(DateTime time) {
    const year_month_day date = DateOf(time);
    const hh_mm_ss clock(time - StartOfDay(time));
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", int{date.year()}, unsigned{date.month()},
                       unsigned{date.day()}, clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

std::optional<DateTime> ParseDateTime(std::string_view text) {
    // Also keeps the substr calls below in range, as the last field starts at 17 of 19 characters.
    if (text.size() != std::string_view("2026-01-05T10:00:00").size()) return {};
    const auto field = [text](std::size_t at, std::size_t length = 2) {
        return ParseInt(text.substr(at, length)).value_or(0);
    };
    // A day past the month's end rolls over: February 30 becomes March 2, which no longer matches
    // the text.
    const DateTime time = local_days(year(field(0, 4)) / field(5) / field(8)) + hours(field(11)) + minutes(field(14)) +
                          seconds(field(17));
    // Whatever was malformed or out of range does not survive the way back.
    return FormatDateTime(time) == text ? std::optional(time) : std::nullopt;
}

DateTime StartOfDay(DateTime time) {
    return floor<days>(time);
}

year_month_day DateOf(DateTime time) {
    return year_month_day(floor<days>(time));
}

int DayOfMonth(DateTime time) {
    return static_cast<int>(unsigned{DateOf(time).day()});
}

bool IsSameDay(DateTime one, DateTime other) {
    return StartOfDay(one) == StartOfDay(other);
}

PreciseTime SystemCalendar::PreciseNow() const {
    const auto now = floor<microseconds>(system_clock::now());
    const std::time_t whole = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&whole, &local);
    // The offset holds for this very moment, daylight saving included. At UTC+1 it is 3600, so
    // 09:00 UTC becomes 10:00.
    return PreciseTime(now.time_since_epoch() + seconds(local.tm_gmtoff));
}

DateTime ManualCalendar::Now() const {
    // Ten steps of 0.1 add up to just under 1, which floor alone would turn into 0 seconds.
    constexpr double kRoundingSlack = 1e-6;
    return start_ + floor<seconds>(duration<double>(elapsed_ + kRoundingSlack));
}

PreciseTime ManualCalendar::PreciseNow() const {
    // Rounded, as the frames that move this calendar add up to a whole second only within a rounding error.
    return start_ + round<microseconds>(duration<double>(elapsed_));
}

}  // namespace engine
