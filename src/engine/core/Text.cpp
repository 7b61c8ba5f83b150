/*
 * Trims, splits, parses and changes the case of text, and fills patterns. Both number parsers
 * share one template, which trims first and then demands that the whole rest be consumed. Case is
 * mapped byte by byte, and ToUpper adds a second pass that decodes two- and three-byte UTF-8
 * sequences. A pattern that cannot be filled is logged and returned unchanged.
 */
#include "engine/core/Text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    // from_chars refuses a leading plus, so "+5" loses it and gives 5. "+-5" keeps it and fails,
    // where stripping would have made it -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // "12px" stops at the p and fails. For floats from_chars also accepts "inf" and "nan", which
    // isfinite turns away.
    if (error != std::errc{} || end != text.end() || !std::isfinite(value)) return {};
    return value;
}

std::string MapLetters(std::string_view text, int (*map)(int)) {
    std::string mapped(text);
    // The cast matters because the <cctype> functions are undefined for negative values, which
    // UTF-8 bytes have where char is signed.
    for (char& letter : mapped) letter = static_cast<char>(map(static_cast<unsigned char>(letter)));
    return mapped;
}

// How far below a small accented letter its capital stands. Only the last byte of their UTF-8 forms differs.
char StepToCapital(char32_t letter) {
    if (letter >= U'à' && letter <= U'þ' && letter != U'÷') return U'à' - U'À';
    // In these ranges a capital is even and its small letter the odd number after it: ā U+0101, Ā
    // U+0100. Between U+0139 and U+0148 the parity is reversed, so that stretch is left out.
    const bool paired =
        (letter >= U'Ā' && letter <= U'į') || (letter >= U'Ŋ' && letter <= U'ŷ') || (letter >= U'Ạ' && letter <= U'ỹ');
    return (paired && letter % 2 == 1) || letter == U'ơ' || letter == U'ư' ? 1 : 0;
}

}  // namespace

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    // For blank text, min turns npos into the full length and nothing remains. Below, npos + 1
    // then wraps to 0, giving an empty view.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::string ToLower(std::string_view text) {
    return MapLetters(text, std::tolower);
}

std::string ToUpper(std::string_view text) {
    std::string upper = MapLetters(text, std::toupper);
    for (std::size_t i = 0; i + 1 < upper.size(); ++i) {
        const auto bits = [&](std::size_t at) { return upper[at] & 0x3F; };
        const auto lead = static_cast<unsigned char>(upper[i]);
        if ((lead & 0xE0) == 0xC0) {
            // For à, bytes C3 A0, this decodes U+00E0. The step is 32, so A0 becomes 80 and the
            // pair reads À.
            upper[i + 1] -= StepToCapital((lead & 0x1F) << 6 | bits(i + 1));
        } else if ((lead & 0xF0) == 0xE0 && i + 2 < upper.size()) {
            upper[i + 2] -= StepToCapital((lead & 0x0F) << 12 | bits(i + 1) << 6 | bits(i + 2));
        }
    }
    return upper;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> fields;
    // The <= lets a trailing separator yield its empty field: "a," gives "a", then start is 2,
    // equal to the size, and gives "".
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        fields.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return fields;
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

std::string FormatArguments(std::string_view pattern, fmt::format_args arguments) {
    try {
        return fmt::vformat(pattern, arguments);
    } catch (const fmt::format_error& error) {
        Log::Error("[TEXT] Cannot fill \"{}\": {}", pattern, error.what());
        return std::string(pattern);
    }
}

}  // namespace engine
