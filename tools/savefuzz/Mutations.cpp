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

constexpr long long kTrillion = 1'000'000'000'000;
// Beyond every table's highest level and amount, and yet small enough to pass a reader that only keeps the
// formulas from overflowing: a number that the game never gives but may take as it is.
constexpr long long kBeyondTables = 100'000;
constexpr long long kExtremes[] = {0, -1, INT_MIN, INT_MAX, kTrillion, kBeyondTables};
constexpr int kLongList = 5'000;
constexpr int kFewestKeysAtOnce = 2;
constexpr int kMostKeysAtOnce = 5;
constexpr std::size_t kMostPatterns = 12;
constexpr std::size_t kShownCharacters = 160;
constexpr const char* kUnknownName = "UNKNOWN_99";
constexpr const char* kDateExtremes[] = {"0001-01-01T00:00:00", "1970-01-01T00:00:00", "9999-12-31T23:59:59"};

using Variant = Edit;

// Where a number, list, text or object stands in a record, with each list's index made a wildcard: the entries of a
// list are alike, so a field is written in every entry at once.
std::string Pattern(const Json::json_pointer& at) {
    std::string pattern;
    for (std::string rest = at.to_string(); !rest.empty();) {
        const std::size_t next = rest.find('/', 1);
        const std::string part = rest.substr(0, next);
        const bool index = part.size() > 1 && std::all_of(part.begin() + 1, part.end(), ::isdigit);
        pattern += index ? "/*" : part;
        rest = next == std::string::npos ? "" : rest.substr(next);
    }
    return pattern;
}

// Every place of a record, by its kind, grouped by pattern in the order of first sight.
struct Places {
    std::vector<std::pair<std::string, std::vector<Json::json_pointer>>> numbers, lists, texts;
};

void Add(std::vector<std::pair<std::string, std::vector<Json::json_pointer>>>& group, const Json::json_pointer& at) {
    const std::string pattern = Pattern(at);
    const auto found =
        std::ranges::find(group, pattern, &std::pair<std::string, std::vector<Json::json_pointer>>::first);
    if (found == group.end()) {
        group.push_back({pattern, {at}});
    } else {
        found->second.push_back(at);
    }
}

void Collect(const Json& json, const Json::json_pointer& at, Places& places) {
    if (json.is_number()) Add(places.numbers, at);
    if (json.is_string()) Add(places.texts, at);
    if (json.is_array()) {
        Add(places.lists, at);
        for (std::size_t i = 0; i < json.size(); ++i) Collect(json[i], at / i, places);
    }
    if (json.is_object()) {
        for (const auto& [name, item] : json.items()) Collect(item, at / name, places);
    }
}

std::size_t Depth(const std::string& pattern) {
    return static_cast<std::size_t>(std::ranges::count(pattern, '/'));
}

// A large record has many fields alike (each opponent's levels): the shallowest ones are swept, deeper ones are
// reached by the cases of every number at once.
template <class Group>
Group Shallowest(Group group) {
    std::ranges::stable_sort(group, {}, [](const auto& entry) { return Depth(entry.first); });
    if (group.size() > kMostPatterns) group.resize(kMostPatterns);
    return group;
}

Json LongList(const Json& list) {
    const Json entry = list.empty() ? Json(1) : list.front();
    return Json(std::vector<Json>(kLongList, entry));
}

std::vector<Variant> RecordVariants(const std::string& key, const Json& record) {
    Places places;
    Collect(record, Json::json_pointer(), places);
    std::vector<Variant> variants;
    const auto add = [&](Json copy, std::string how) { variants.push_back({key, copy.dump(), std::move(how)}); };
    for (const auto& [pattern, ats] : Shallowest(places.numbers)) {
        for (const long long number : kExtremes) {
            Json copy = record;
            for (const auto& at : ats) copy[at] = number;
            add(copy, fmt::format("number {} at {}", number, pattern));
        }
    }
    // Fields that hold together (a level and its highest) are pushed out as one: every number but those of one
    // field, which keeps the record's ids.
    if (places.numbers.size() > 1) {
        for (const auto& [kept, keptAts] : Shallowest(places.numbers)) {
            for (const long long number : kExtremes) {
                Json copy = record;
                for (const auto& [pattern, ats] : places.numbers) {
                    if (pattern == kept) continue;
                    for (const auto& at : ats) copy[at] = number;
                }
                add(copy, fmt::format("every number {} but at {}", number, kept));
            }
        }
    }
    for (const auto& [pattern, ats] : Shallowest(places.lists)) {
        const Json::json_pointer& at = ats.front();
        Json empty = record, swollen = record;
        empty[at] = Json::array();
        add(empty, fmt::format("empty list at {}", at.to_string()));
        swollen[at] = LongList(record[at]);
        add(swollen, fmt::format("list of {} at {}", kLongList, at.to_string()));
        if (record[at].empty()) continue;
        Json repeated = record;
        repeated[at].push_back(record[at].front());
        add(repeated, fmt::format("repeated entry at {}", at.to_string()));
        if (record[at].size() > 1) {
            Json same = record;
            for (auto& entry : same[at]) entry = record[at].front();
            add(same, fmt::format("every entry the first at {}", at.to_string()));
        }
    }
    for (const auto& [pattern, ats] : Shallowest(places.texts)) {
        Json copy = record;
        for (const auto& at : ats) copy[at] = kUnknownName;
        add(copy, fmt::format("unknown name at {}", pattern));
    }
    // The names of an object's fields are kinds and ids too (a unit's name, a day, a task).
    if (record.is_object() && !record.empty()) {
        Json copy = record;
        const std::string first = record.begin().key();
        copy.erase(first);
        copy[kUnknownName] = record.begin().value();
        add(copy, fmt::format("field {} renamed {}", first, kUnknownName));
    }
    return variants;
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> items;
    std::size_t start = 0;
    for (std::size_t end = text.find(separator); end != std::string::npos; end = text.find(separator, start)) {
        items.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    items.push_back(text.substr(start));
    return items;
}

std::string Join(const std::vector<std::string>& items, char separator) {
    std::string joined;
    for (std::size_t i = 0; i < items.size(); ++i) joined += (i ? std::string(1, separator) : "") + items[i];
    return joined;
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

// A list of the `_` kind, whose entries may be `@` lists themselves (the talents of each unit): the numbers pushed
// out, the list emptied or swollen, and an entry repeated, among the `_` entries and inside each `@` entry.
std::vector<Variant> SeparatedVariants(const std::string& key, const std::string& text) {
    std::vector<Variant> variants;
    const auto runs = NumberRuns(text);
    for (const long long number : kExtremes) {
        std::string every = text, first = text;
        for (std::size_t i = runs.size(); i-- > 0;)
            every.replace(runs[i].first, runs[i].second, std::to_string(number));
        if (!runs.empty()) first.replace(runs[0].first, runs[0].second, std::to_string(number));
        if (runs.size() > 1) variants.push_back({key, first, fmt::format("first number {}", number)});
        if (!runs.empty()) variants.push_back({key, every, fmt::format("every number {}", number)});
    }
    const char outer = text.find('_') != std::string::npos ? '_' : '@';
    const std::vector<std::string> items = Split(text, outer);
    variants.push_back({key, std::string(), "empty list"});
    variants.push_back(
        {key, Join(std::vector<std::string>(kLongList, items.front()), outer), fmt::format("list of {}", kLongList)});
    std::vector<std::string> repeated = items;
    repeated.push_back(items.front());
    variants.push_back({key, Join(repeated, outer), "repeated entry at the end"});
    for (std::size_t i = 0; i < items.size() && outer == '_'; ++i) {
        std::vector<std::string> inner = Split(items[i], '@');
        if (inner.size() < 2 || std::ranges::count(inner, "-1") == std::ssize(inner)) continue;
        const auto chosen = std::ranges::find_if(inner, [](const std::string& item) { return item != "-1"; });
        std::ranges::fill(inner, *chosen);
        std::vector<std::string> copy = items;
        copy[i] = Join(inner, '@');
        variants.push_back(
            {key, Join(copy, outer), fmt::format("entry {} repeated in every slot of entry {}", *chosen, i)});
    }
    return variants;
}

bool IsDate(const std::string& text) {
    static const std::regex kDate("[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9:]+");
    return std::regex_match(text, kDate);
}

std::vector<Variant> TextVariants(const std::string& key, const std::string& text) {
    const Json record = Json::parse(text, nullptr, false);
    if (record.is_structured()) return RecordVariants(key, record);
    std::vector<Variant> variants;
    if (IsDate(text)) {
        for (const char* date : kDateExtremes)
            variants.push_back({key, std::string(date), fmt::format("date {}", date)});
        return variants;
    }
    if (!NumberRuns(text).empty()) return SeparatedVariants(key, text);
    variants.push_back({key, std::string(kUnknownName), fmt::format("unknown name {}", kUnknownName)});
    variants.push_back({key, std::string(), "empty text"});
    return variants;
}

// The value of the next key that keeps another kind of value, so that each key is read once as another's.
Variant AnotherKeysValue(const Sample& sample, const std::vector<Sample>& samples) {
    const auto at = std::ranges::find(samples, sample.key, &Sample::key);
    const auto shape = [](const Settings::Value& value) {
        const auto* text = std::get_if<std::string>(&value);
        return text ? std::string(1, text->empty() ? ' ' : text->front()) : std::to_string(value.index());
    };
    for (auto other = at + 1;; ++other) {
        if (other == samples.end()) other = samples.begin();
        if (other == at) break;
        if (shape(other->value) != shape(sample.value)) {
            return {sample.key, other->value, fmt::format("the value of {}", other->key)};
        }
    }
    return {sample.key, std::string(kUnknownName), "another key's value"};
}

std::vector<Variant> VariantsOf(const Sample& sample, const std::vector<Sample>& samples) {
    std::vector<Variant> variants;
    if (std::holds_alternative<int>(sample.value) || std::holds_alternative<float>(sample.value)) {
        const bool isFloat = std::holds_alternative<float>(sample.value);
        for (const long long number : kExtremes) {
            // An integer key holds an int; a trillion does not fit, and is written as a float, as a wider number
            // would be read.
            const Settings::Value value = isFloat || number > INT_MAX ? Settings::Value(static_cast<float>(number))
                                                                      : Settings::Value(static_cast<int>(number));
            variants.push_back({sample.key, value, fmt::format("number {}", number)});
        }
    }
    if (const auto* text = std::get_if<std::string>(&sample.value)) variants = TextVariants(sample.key, *text);
    variants.push_back(AnotherKeysValue(sample, samples));
    return variants;
}

}  // namespace

Cases::Cases(const std::vector<Sample>& samples, const std::vector<std::string>& keys) {
    for (const Sample& sample : samples) {
        if (!keys.empty() && std::ranges::count(keys, sample.key) == 0) continue;
        byKey_.push_back(VariantsOf(sample, samples));
        std::ranges::copy(byKey_.back(), std::back_inserter(sweep_));
    }
}

std::vector<Edit> Cases::Case(std::uint64_t seed, int index) const {
    if (index < std::ssize(sweep_)) return {sweep_[static_cast<std::size_t>(index)]};
    std::seed_seq sequence{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32),
                           static_cast<std::uint32_t>(index)};
    std::mt19937_64 rng(sequence);
    const auto pick = [&rng](std::size_t size) { return std::uniform_int_distribution<std::size_t>(0, size - 1)(rng); };
    const int most = std::min<int>(kMostKeysAtOnce, static_cast<int>(byKey_.size()));
    const int keys = most < kFewestKeysAtOnce ? most : std::uniform_int_distribution(kFewestKeysAtOnce, most)(rng);
    std::vector<std::size_t> chosen;
    while (std::ssize(chosen) < keys) {
        const std::size_t key = pick(byKey_.size());
        if (std::ranges::count(chosen, key) == 0) chosen.push_back(key);
    }
    std::vector<Edit> edits;
    for (const std::size_t key : chosen) edits.push_back(byKey_[key][pick(byKey_[key].size())]);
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
