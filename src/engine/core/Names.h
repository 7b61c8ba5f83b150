#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// The names of types and enumerators as they are spelt in the source, read from the compiler's function signatures.
namespace engine {

template <class T>
concept Enum = std::is_enum_v<T>;

// Enumerators from 0 up to this limit have names. Specialise it for a longer enumeration.
template <Enum E>
constexpr int kEnumLimit = 48;

namespace detail {

// "f() [with T = game::Miner]" gives "Miner"; a value without an enumerator, "(game::Kind)7", gives nothing.
constexpr std::string_view LastName(std::string_view signature) {
    signature.remove_suffix(1);
    const std::string_view name = signature.substr(signature.find_last_of(": )") + 1);
    return name.front() >= '0' && name.front() <= '9' ? std::string_view{} : name;
}

template <auto Value>
constexpr auto ValueName() {
    return LastName(__PRETTY_FUNCTION__);
}

template <Enum E>
constexpr auto kEnumNames = []<int... I>(std::integer_sequence<int, I...>) {
    return std::array{ValueName<static_cast<E>(I)>()...};
}
(std::make_integer_sequence<int, kEnumLimit<E>>{});

}  // namespace detail

// A class's name without its namespace.
template <class T>
constexpr auto TypeName() {
    return detail::LastName(__PRETTY_FUNCTION__);
}

template <Enum E>
constexpr int ToInt(E value) {
    return static_cast<int>(value);
}

// Empty for a value that is no enumerator.
template <Enum E>
constexpr std::string_view EnumName(E value) {
    return ToInt(value) >= 0 && ToInt(value) < kEnumLimit<E> ? detail::kEnumNames<E>[ToInt(value)] : "";
}

template <Enum E>
constexpr std::optional<E> EnumFromInt(int number) {
    const auto value = static_cast<E>(number);
    return EnumName(value).empty() ? std::nullopt : std::optional(value);
}

template <Enum E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
    for (int number = 0; number < kEnumLimit<E> && !name.empty(); ++number) {
        if (detail::kEnumNames<E>[number] == name) return static_cast<E>(number);
    }
    return {};
}

// Every enumerator, lowest first.
template <Enum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (int number = 0; number < kEnumLimit<E>; ++number) {
        if (const auto value = EnumFromInt<E>(number)) values.push_back(*value);
    }
    return values;
}

}  // namespace engine
