/*
 * Cuts a script line into words from the left. The constructor drops the comment and the outer
 * blanks, and each read trims what remains, so an empty rest means the end of the line. Words
 * holds a view and no copy, so the line must outlive it, and copying a Words is a cheap way to
 * look ahead.
 */
#include "playtest/Words.h"

#include <nlohmann/json.hpp>

#include "playtest/Playthrough.h"

namespace game {
namespace {

// A comment begins at a '#' that starts a word and is outside quotes.
std::string_view WithoutComment(std::string_view line) {
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // Skips the escaped character, so \" inside a text does not end the quotes.
        if (line[i] == '\\') {
            ++i;
        } else if (line[i] == '"') {
            quoted = !quoted;
        } else if (line[i] == '#' && !quoted && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) {
            return line.substr(0, i);
        }
    }
    return line;
}

}  // namespace

Words::Words(std::string_view line) : rest_(Trim(WithoutComment(line))) {}

bool Words::NextIsNumber() const {
    // Reads from a copy, so the word is still there for the caller to take.
    return !AtEnd() && ParseFloat(Words(*this).Word());
}

std::string Words::Word() {
    if (AtEnd()) throw PlayError("the command needs more words");
    const std::string_view word = rest_.substr(0, rest_.find_first_of(" \t"));
    rest_ = Trim(rest_.substr(word.size()));
    return std::string(word);
}

float Words::Number() {
    const std::string word = Word();
    const auto number = ParseFloat(word);
    if (!number) throw PlayError(fmt::format("\"{}\" is not a number", word));
    return *number;
}

Vec2 Words::Point() {
    // The x is read first in its own statement, so the words are taken in their written order.
    const float x = Number();
    return {x, Number()};
}

std::string Words::Rest() {
    return std::string(std::exchange(rest_, {}));
}

Json Words::Value() {
    const std::string text = Rest();
    // Parsing is told not to throw, so that bad input, an empty rest included, is reported as a
    // PlayError with the text in it.
    Json value = Json::parse(text, nullptr, false);
    if (value.is_discarded()) throw PlayError(fmt::format("{} is not JSON (a text needs quotes)", text));
    return value;
}

void Words::ExpectEnd() const {
    if (!AtEnd()) throw PlayError(fmt::format("\"{}\" is more than the command takes", rest_));
}

}  // namespace game
