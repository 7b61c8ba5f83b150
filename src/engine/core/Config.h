#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Names.h"

namespace engine {

using Json = nlohmann::ordered_json;

// A resource file is absent or broken. The message names the file and the place.
class ResourceError : public std::runtime_error {
public:
    ResourceError(std::string_view place, std::string_view problem)
        : std::runtime_error(std::string(place) + ": " + std::string(problem)) {}
};

// A read-only value of a JSON resource that knows where it stands, so that every mistake is a ResourceError that says
// so. It reads as bool, int, float, double, std::string, Vec2 ([x, y], or one number for both), Color ("#RRGGBB"),
// an enumeration (by name), any type with a `static T FromConfig(const Config&)`, and std::vector of any of these.
class Config {
public:
    Config(Json value, std::string place);
    static Config Parse(std::string_view text, std::string place);

    bool Has(std::string_view key) const;
    Config operator[](std::string_view key) const;
    std::vector<Config> Items() const;
    std::vector<std::pair<std::string, Config>> Members() const;

    template <class T>
    T As() const;

    template <class T>
    T Get(std::string_view key) const {
        return (*this)[key].template As<T>();
    }

    template <class T>
    T Get(std::string_view key, T fallback) const {
        return Has(key) ? Get<T>(key) : std::move(fallback);
    }

    // Fills `field` from a key that must be there.
    template <class T>
    void Read(std::string_view key, T& field) const {
        field = Get<T>(key);
    }

    // Leaves `field` alone when the key is absent.
    template <class T>
    void ReadOptional(std::string_view key, T& field) const {
        if (Has(key)) Read(key, field);
    }

    const Json& Value() const { return *value_; }
    const std::string& Place() const { return place_; }
    [[noreturn]] void Fail(std::string_view problem) const { throw ResourceError(place_, problem); }

private:
    Config(const Config& parent, const Json& value, std::string_view step);

    void Convert(bool& out) const;
    void Convert(int& out) const;
    void Convert(float& out) const;
    void Convert(double& out) const;
    void Convert(std::string& out) const;
    void Convert(Vec2& out) const;
    void Convert(Color& out) const;

    template <Enum E>
    void Convert(E& out) const {
        const auto value = ParseEnum<E>(As<std::string>());
        if (!value) Fail("expected the name of a " + std::string(TypeName<E>()));
        out = *value;
    }

    template <class T>
    void Convert(std::vector<T>& out) const {
        for (const Config& item : Items()) out.push_back(item.As<T>());
    }

    std::shared_ptr<const Json> value_;
    std::string place_;
};

template <class T>
T Config::As() const {
    if constexpr (requires { T::FromConfig(*this); }) {
        return T::FromConfig(*this);
    } else {
        T value{};
        Convert(value);
        return value;
    }
}

}  // namespace engine
