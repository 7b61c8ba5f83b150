/*
 * Turns spans of seconds into clock texts and reads the saved form back. Each longer format writes
 * its largest unit and hands the remainder to the next shorter one, down to FormatMinutes.
 * Dividing two durations gives a plain count, while the remainder is still a duration.
 */
#include "foundation/util/Durations.h"

#include <algorithm>

#include "engine/core/Text.h"

namespace game {
namespace {

using std::chrono::seconds;

constexpr seconds kMinute = std::chrono::minutes(1);
constexpr seconds kHour = std::chrono::hours(1);
constexpr seconds kDay = std::chrono::days(1);

seconds NotNegative(seconds span) {
    return std::max(span, seconds{0});
}

}  // namespace

std::string FormatMinutes(seconds span) {
    span = NotNegative(span);
    return fmt::format("{:02}:{:02}", span / kMinute, (span % kMinute).count());
}

std::string FormatHours(seconds span) {
    span = NotNegative(span);
    return fmt::format("{:02}:{}", span / kHour, FormatMinutes(span % kHour));
}

std::string FormatDays(seconds span) {
    span = NotNegative(span);
    return fmt::format("{:02}:{}", span / kDay, FormatHours(span % kDay));
}

// 100000 seconds give "1.03:46:40", where FormatHours alone would give "27:46:40".
std::string FormatTimeSpan(seconds span) {
    return span < kDay ? FormatHours(span) : fmt::format("{}.{}", span / kDay, FormatHours(span % kDay));
}

std::optional<seconds> ParseTimeSpan(std::string_view text) {
    const auto parts = engine::Split(text, ':');
    if (parts.size() != 3) return {};
    const auto lead = engine::Split(parts[0], '.');
    // The literal zero becomes a filled optional, so a text without days passes the check below,
    // while unreadable days fail it.
    const auto days = lead.size() == 1 ? 0 : engine::ParseInt(lead.front());
    const auto hours = engine::ParseInt(lead.back());
    const auto minutes = engine::ParseInt(parts[1]);
    const auto rest = engine::ParseInt(engine::Split(parts[2], '.').front());
    if (lead.size() > 2 || !days || !hours || !minutes || !rest) return {};
    return *days * kDay + *hours * kHour + *minutes * kMinute + seconds(*rest);
}

}  // namespace game
