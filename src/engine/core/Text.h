#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

namespace engine {

std::string_view Trim(std::string_view text);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);  // also raises the accented Latin letters of UTF-8 text

// Empty fields are kept, so an empty text gives one empty field.
std::vector<std::string> Split(std::string_view text, char separator);

// The whole text, less blanks around it, must be one finite number in range. No locale is involved.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

std::string FormatArguments(std::string_view pattern, fmt::format_args arguments);

// Fills "{0}", "{1}"... of a pattern that comes from data. A pattern that does not fit is logged and shown as it is.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
    return FormatArguments(pattern, fmt::make_format_args(arguments...));
}

}  // namespace engine
