#pragma once

#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "foundation/Prelude.h"

// In saved records a map that is keyed by an enumeration has the enumerators' names as its member names, and an
// enumerator that is a value is a number. The readers throw a ResourceError on anything else.
namespace game {

template <Enum Key, class Value>
Json WriteEnumMap(const std::map<Key, Value>& map) {
    Json object = Json::object();
    for (const auto& [key, value] : map) {
        Json& member = object[std::string(EnumName(key))];
        if constexpr (requires(const Value& saved) { saved.ToJson(); }) {
            member = value.ToJson();
        } else {
            member = value;
        }
    }
    return object;
}

template <Enum Key, class Value>
std::map<Key, Value> ReadEnumMap(const Config& object) {
    std::map<Key, Value> map;
    for (const auto& [name, value] : object.Members()) {
        const auto key = ParseEnum<Key>(name);
        if (!key) value.Fail("expected the name of a " + std::string(TypeName<Key>()));
        map[*key] = value.template As<Value>();
    }
    return map;
}

template <Enum E>
E ReadEnumNumber(const Config& number) {
    const auto value = EnumFromInt<E>(number.As<int>());
    if (!value) number.Fail("expected the number of a " + std::string(TypeName<E>()));
    return *value;
}

}  // namespace game
