#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

// Countdown texts. Every part has two digits or more, the first takes what is left over, and less than nothing is zero.
namespace game {

std::string FormatMinutes(std::chrono::seconds span);  // "04:05"
std::string FormatHours(std::chrono::seconds span);    // "03:04:05"
std::string FormatDays(std::chrono::seconds span);     // "02:03:04:05"

// The saved form of a span, "[d.]hh:mm:ss". A fraction of a second is dropped in reading.
std::string FormatTimeSpan(std::chrono::seconds span);
std::optional<std::chrono::seconds> ParseTimeSpan(std::string_view text);

}  // namespace game
