// The `expect` commands, which turn a script into a test.

#include <algorithm>

#include "playtest/Interpreter.h"

namespace game {
namespace {

// A text has a part, a list has an item that has it, and an object has every field of it.
bool Has(const Json& whole, const Json& part) {
    // Inside a list or an object, a wanted object needs only its own fields to match, while any
    // other value must be equal. So "SWORD" has "SW", but {"type": "SWORD"} does not have {"type":
    // "SW"}.
    const auto fits = [](const Json& value, const Json& wanted) {
        return wanted.is_object() ? Has(value, wanted) : value == wanted;
    };
    if (whole.is_string()) return part.is_string() && whole.get<std::string>().find(part) != std::string::npos;
    // Since fits comes back here for objects, {"units": {"type": "SWORD"}} holds when any item of
    // the list "units" has that type.
    if (whole.is_array()) return std::ranges::any_of(whole, [&](const Json& item) { return fits(item, part); });
    if (!whole.is_object() || !part.is_object()) return false;
    for (const auto& [key, wanted] : part.items()) {
        // The key is checked first, because reading a missing key from a const object is undefined
        // in this JSON library.
        if (!whole.contains(key) || !fits(whole[key], wanted)) return false;
    }
    return true;
}

bool Holds(const Json& actual, const std::string& relation, const Json& expected) {
    if (relation == "==") return actual == expected;
    if (relation == "!=") return actual != expected;
    if (relation == "has") return Has(actual, expected);
    // The exact opposite of "has", so it also holds for a number or null, which have no parts.
    if (relation == "lacks") return !Has(actual, expected);

    // JSON values of different types have an order of their own, in which null comes before 5.
    // Asking for numbers on both sides makes such a comparison fail instead.
    const bool numbers = actual.is_number() && expected.is_number();
    if (relation == "<") return numbers && actual < expected;
    if (relation == "<=") return numbers && actual <= expected;
    if (relation == ">") return numbers && actual > expected;
    if (relation == ">=") return numbers && actual >= expected;
    throw PlayError(fmt::format("\"{}\" is none of == != < <= > >= has lacks", relation));
}

// Takes the relation and then the expected value from the words, so the caller must already have
// taken the words that name the actual value.
Json Compare(const Json& actual, Words& words) {
    const std::string relation = words.Word();
    const Json expected = words.Value();
    if (!Holds(actual, relation, expected)) {
        throw PlayError(fmt::format("expected {} {}, but it is {}", relation, expected.dump(), actual.dump()));
    }
    return nullptr;
}

// "player.units.0.type"; "size" is a list's length.
Json FieldOf(Json value, const std::string& path) {
    for (const std::string& step : Split(path, '.')) {
        if (value.is_array()) {
            // A step that is neither "size" nor a number becomes -1, which lies outside every
            // list, so at() throws, as it does for an index past the end.
            value = step == "size" ? Json(value.size()) : Json(value.at(ParseInt(step).value_or(-1)));
        } else {
            value = Json(value.at(step));
        }
    }
    return value;
}

}  // namespace

void AddExpectations(Interpreter& interpreter) {
    const Playthrough& play = interpreter.GetPlaythrough();

    interpreter.Add("expect",
                    [&](Words& words) { return Compare(FieldOf(interpreter.LastAnswer(), words.Word()), words); });
    // Runs the command "get" for the key and compares the field "value" of its answer.
    interpreter.Add("expect key",
                    [&](Words& words) { return Compare(interpreter.Run("get " + words.Word())["value"], words); });
    interpreter.Add("expect text", [&](Words& words) { return Compare(play.Widget(words.Word()).text, words); });
    interpreter.Add("expect shown", [&](Words& words) {
        if (const std::string name = words.Word(); !play.IsShown(name)) throw PlayError(name + " is not shown");
        return Json();
    });
    interpreter.Add("expect hidden", [&](Words& words) {
        if (const std::string name = words.Word(); play.IsShown(name)) throw PlayError(name + " is shown");
        return Json();
    });
    interpreter.Add("expect dimmed", [&](Words& words) {
        if (const std::string name = words.Word(); !play.Widget(name).dimmed) throw PlayError(name + " is not dimmed");
        return Json();
    });
    interpreter.Add("expect lit", [&](Words& words) {
        if (const std::string name = words.Word(); play.Widget(name).dimmed) throw PlayError(name + " is dimmed");
        return Json();
    });
    interpreter.Add("expect blocked", [&](Words& words) {
        const std::string name = words.Word();
        // Blocked means on screen but out of reach of a tap, so a hidden widget fails here too.
        if (!play.IsShown(name) || play.CanTap(name)) throw PlayError(name + " is hidden or can be tapped");
        return Json();
    });
}

}  // namespace game
