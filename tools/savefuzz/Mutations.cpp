// Extreme values of each key's kind: the numbers inside a value pushed to the ends of what a saved number can hold,
// its lists emptied, swollen or given a repeated entry, its names made unknown, or another key's value in its place.

#include "savefuzz/Mutations.h"

#include <climits>
#include <functional>
#include <random>
#include <regex>

#include <fmt/format.h>

#include "engine/core/Config.h"

namespace game {
namespace {

using Rng = std::mt19937_64;

constexpr long long kTrillion = 1'000'000'000'000;
constexpr long long kExtremes[] = {0, -1, INT_MIN, INT_MAX, kTrillion};
constexpr int kLongList = 5'000;
constexpr int kMostKeysAtOnce = 5;
constexpr double kSeveralKeysChance = 0.3;
constexpr std::size_t kShownCharacters = 160;
constexpr const char* kUnknownNames[] = {"UNKNOWN", "plinth_99", "ZZ", "-"};
constexpr const char* kDateExtremes[] = {"0001-01-01T00:00:00", "1970-01-01T00:00:00", "9999-12-31T23:59:59"};

struct Variant {
    Settings::Value value;
    std::string how;
};

using Mutation = std::function<Variant(Rng&)>;

template <class T>
const T& Pick(Rng& rng, const std::vector<T>& items) {
    return items[std::uniform_int_distribution<std::size_t>(0, items.size() - 1)(rng)];
}

template <class T, std::size_t N>
const T& Pick(Rng& rng, const T (&items)[N]) {
    return items[std::uniform_int_distribution<std::size_t>(0, N - 1)(rng)];
}

bool Chance(Rng& rng, double chance) {
    return std::bernoulli_distribution(chance)(rng);
}

// An integer key holds an int; a trillion does not fit, and is written as a float, as a wider number would be read.
Variant ExtremeNumber(Rng& rng) {
    const long long number = Pick(rng, kExtremes);
    if (number > INT_MAX) return {static_cast<float>(number), fmt::format("number {}", number)};
    return {static_cast<int>(number), fmt::format("number {}", number)};
}

Variant ExtremeFloat(Rng& rng) {
    const long long number = Pick(rng, kExtremes);
    return {static_cast<float>(number), fmt::format("number {}", number)};
}

// The runs of digits in a text, with a minus before them when there is one.
std::vector<std::pair<std::size_t, std::size_t>> NumberRuns(const std::string& text) {
    static const std::regex kNumber("-?[0-9]+");
    std::vector<std::pair<std::size_t, std::size_t>> runs;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), kNumber); it != std::sregex_iterator(); ++it) {
        runs.emplace_back(it->position(), it->length());
    }
    return runs;
}

// One number of the text, or all of them, replaced by an extreme.
Variant NumbersInText(const std::string& text, Rng& rng) {
    const auto runs = NumberRuns(text);
    const bool all = Chance(rng, 0.25);
    const long long number = Pick(rng, kExtremes);
    const std::size_t chosen = std::uniform_int_distribution<std::size_t>(0, runs.size() - 1)(rng);
    std::string result = text;
    for (std::size_t i = runs.size(); i-- > 0;) {
        if (all || i == chosen) result.replace(runs[i].first, runs[i].second, std::to_string(number));
    }
    return {result, fmt::format("{} {} in the text", all ? "every number" : "one number", number)};
}

// Every place in a record, by the kind of what stands there.
struct Places {
    std::vector<Json::json_pointer> numbers, lists, texts, objects;
};

void Collect(const Json& json, const Json::json_pointer& at, Places& places) {
    if (json.is_number()) places.numbers.push_back(at);
    if (json.is_string()) places.texts.push_back(at);
    if (json.is_array()) {
        places.lists.push_back(at);
        for (std::size_t i = 0; i < json.size(); ++i) Collect(json[i], at / i, places);
    }
    if (json.is_object()) {
        places.objects.push_back(at);
        for (const auto& [name, item] : json.items()) Collect(item, at / name, places);
    }
}

Json LongList(const Json& list) {
    const Json entry = list.empty() ? Json(1) : list.front();
    return Json(std::vector<Json>(kLongList, entry));
}

// The mutations that a record of this shape allows.
std::vector<Mutation> RecordMutations(const Json& record) {
    Places places;
    Collect(record, Json::json_pointer(), places);
    std::vector<Mutation> mutations;
    const auto edit = [record](const Json::json_pointer& at, const Json& value, std::string how) {
        Json copy = record;
        copy[at] = value;
        return Variant{copy.dump(), fmt::format("{} at {}", how, at.to_string())};
    };
    if (!places.numbers.empty()) {
        mutations.push_back([=](Rng& rng) {
            const long long number = Pick(rng, kExtremes);
            return edit(Pick(rng, places.numbers), number, fmt::format("number {}", number));
        });
    }
    if (!places.lists.empty()) {
        mutations.push_back([=](Rng& rng) { return edit(Pick(rng, places.lists), Json::array(), "empty list"); });
        mutations.push_back([=](Rng& rng) {
            const auto& at = Pick(rng, places.lists);
            return edit(at, LongList(record[at]), fmt::format("list of {}", kLongList));
        });
    }
    std::vector<Json::json_pointer> repeatable;
    std::ranges::copy_if(places.lists, std::back_inserter(repeatable),
                         [&](const auto& at) { return !record[at].empty(); });
    if (!repeatable.empty()) {
        mutations.push_back([=](Rng& rng) {
            const auto& at = Pick(rng, repeatable);
            Json list = record[at];
            const std::size_t from = std::uniform_int_distribution<std::size_t>(0, list.size() - 1)(rng);
            if (list.size() > 1 && Chance(rng, 0.5)) {
                list[(from + 1) % list.size()] = list[from];
            } else {
                list.push_back(list[from]);
            }
            return edit(at, list, "repeated entry");
        });
    }
    if (!places.texts.empty()) {
        mutations.push_back([=](Rng& rng) {
            const char* name = Pick(rng, kUnknownNames);
            return edit(Pick(rng, places.texts), name, fmt::format("unknown name {}", name));
        });
    }
    if (!places.objects.empty()) {
        mutations.push_back([=](Rng& rng) {
            const auto& at = Pick(rng, places.objects);
            Json object = record[at];
            if (object.empty()) return edit(at, Json::object({{"UNKNOWN", 1}}), "unknown field");
            std::vector<std::string> names;
            for (const auto& [name, item] : object.items()) names.push_back(name);
            const std::string& name = Pick(rng, names);
            object["UNKNOWN_" + name] = object[name];
            object.erase(name);
            return edit(at, object, fmt::format("field {} unknown", name));
        });
    }
    return mutations;
}

// A list of the `_` and `@` kind: levels, skins, talents.
std::vector<Mutation> SeparatedMutations(const std::string& text, char separator) {
    std::vector<std::string> items;
    std::size_t start = 0;
    for (std::size_t end = text.find(separator); end != std::string::npos; end = text.find(separator, start)) {
        items.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    items.push_back(text.substr(start));
    const auto join = [separator](const std::vector<std::string>& list) {
        std::string joined;
        for (std::size_t i = 0; i < list.size(); ++i) joined += (i ? std::string(1, separator) : "") + list[i];
        return joined;
    };
    const std::string named(1, separator);
    return {
        [=](Rng&) {
            return Variant{std::string(), fmt::format("empty {}-list", named)};
        },
        [=](Rng&) {
            return Variant{join(std::vector<std::string>(kLongList, items.front())),
                           fmt::format("{}-list of {}", named, kLongList)};
        },
        [=](Rng& rng) {
            std::vector<std::string> list = items;
            const std::size_t from = std::uniform_int_distribution<std::size_t>(0, list.size() - 1)(rng);
            list.size() > 1 ? void(list[(from + 1) % list.size()] = list[from]) : list.push_back(list[from]);
            return Variant{join(list), fmt::format("repeated {}-entry", named)};
        },
    };
}

bool IsDate(const std::string& text) {
    static const std::regex kDate("[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9:]+");
    return std::regex_match(text, kDate);
}

bool IsName(const std::string& text) {
    return !text.empty() &&
           std::ranges::all_of(text, [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
}

std::vector<Mutation> TextMutations(const std::string& text) {
    std::vector<Mutation> mutations;
    if (!NumberRuns(text).empty()) mutations.push_back([text](Rng& rng) { return NumbersInText(text, rng); });
    const Json record = Json::parse(text, nullptr, false);
    if (record.is_structured()) {
        std::ranges::move(RecordMutations(record), std::back_inserter(mutations));
        return mutations;
    }
    if (IsDate(text)) {
        mutations.push_back([](Rng& rng) {
            const char* date = Pick(rng, kDateExtremes);
            return Variant{std::string(date), fmt::format("date {}", date)};
        });
        return mutations;
    }
    for (const char separator : {'_', '@'}) {
        if (text.find(separator) != std::string::npos) {
            std::ranges::move(SeparatedMutations(text, separator), std::back_inserter(mutations));
        }
    }
    if (IsName(text)) {
        mutations.push_back([](Rng& rng) {
            const char* name = Pick(rng, kUnknownNames);
            return Variant{std::string(name), fmt::format("unknown name {}", name)};
        });
    }
    return mutations;
}

std::vector<Mutation> MutationsOf(const Sample& sample, const std::vector<Sample>& samples) {
    std::vector<Mutation> mutations;
    if (std::holds_alternative<int>(sample.value)) mutations.emplace_back(ExtremeNumber);
    if (std::holds_alternative<float>(sample.value)) mutations.emplace_back(ExtremeFloat);
    if (const auto* text = std::get_if<std::string>(&sample.value)) mutations = TextMutations(*text);
    mutations.push_back([&samples, key = sample.key](Rng& rng) {
        const Sample* other = &Pick(rng, samples);
        while (other->key == key) other = &Pick(rng, samples);
        return Variant{other->value, fmt::format("the value of {}", other->key)};
    });
    return mutations;
}

}  // namespace

std::vector<Edit> MakeCase(const std::vector<Sample>& samples, std::uint64_t seed, int index) {
    std::seed_seq sequence{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32),
                           static_cast<std::uint32_t>(index)};
    Rng rng(sequence);
    const int keys = Chance(rng, kSeveralKeysChance) ? std::uniform_int_distribution(2, kMostKeysAtOnce)(rng) : 1;
    std::vector<Edit> edits;
    for (int i = 0; i < keys; ++i) {
        const Sample& sample = Pick(rng, samples);
        const std::vector<Mutation> mutations = MutationsOf(sample, samples);
        Variant variant = Pick(rng, mutations)(rng);
        edits.push_back({sample.key, std::move(variant.value), std::move(variant.how)});
    }
    return edits;
}

std::string Describe(const Settings::Value& value) {
    return std::visit(
        [](const auto& held) -> std::string {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, std::string>) {
                if (held.size() <= kShownCharacters) return Json(held).dump();
                return fmt::format("{}... ({} characters)", Json(held.substr(0, kShownCharacters)).dump(), held.size());
            } else {
                return fmt::format("{}", held);
            }
        },
        value);
}

}  // namespace game
