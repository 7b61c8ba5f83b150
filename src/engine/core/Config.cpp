/*
 * Parses JSON text and hands out views of its parts, each carrying the path that led to it.
 * Stepping into a field or list item extends that path, and the Convert overloads check the JSON
 * type before they read. A mismatch goes through Fail, so the error names the exact place.
 */
#include "engine/core/Config.h"

#include <nlohmann/json.hpp>

namespace engine {

Config::Config(Json value, std::string place)
    : value_(std::make_shared<const Json>(std::move(value))), place_(std::move(place)) {}

// Points at the part but shares ownership of the whole document, so a child stays valid after its
// parent is gone and no JSON is copied.
Config::Config(const Config& parent, const Json& value, std::string_view step)
    : value_(parent.value_, &value), place_(parent.place_ + " > " + std::string(step)) {}

Config Config::Parse(std::string_view text, std::string place) {
    try {
        // The place is copied rather than moved, because the handler below still needs it.
        return {Json::parse(text), place};
    } catch (const Json::exception& error) {
        throw ResourceError(place, error.what());
    }
}

bool Config::Has(std::string_view key) const {
    // A field set to null counts as present, so a fallback does not replace it.
    return value_->contains(key);
}

Config Config::operator[](std::string_view key) const {
    const auto member = value_->find(key);
    if (member == value_->end()) Fail("the field \"" + std::string(key) + "\" is missing");
    return {*this, *member, key};
}

std::vector<Config> Config::Items() const {
    if (!value_->is_array()) Fail("expected a list");
    std::vector<Config> items;
    // The size before the push is the item's index, giving places such as "file > list > 0".
    for (const Json& item : *value_) items.push_back({*this, item, std::to_string(items.size())});
    return items;
}

std::vector<std::pair<std::string, Config>> Config::Members() const {
    if (!value_->is_object()) Fail("expected an object");
    std::vector<std::pair<std::string, Config>> members;
    for (const auto& [key, value] : value_->items()) members.emplace_back(key, Config(*this, value, key));
    return members;
}

void Config::Convert(bool& out) const {
    if (!value_->is_boolean()) Fail("expected true or false");
    out = value_->get<bool>();
}

void Config::Convert(int& out) const {
    // Goes by how the number is written: 2 passes, 2.0 does not. 3000000000 passes and is cut to
    // 2147483647.
    if (!value_->is_number_integer()) Fail("expected a whole number");
    out = TruncateToInt(value_->get<double>());
}

void Config::Convert(double& out) const {
    if (!value_->is_number()) Fail("expected a number");
    out = value_->get<double>();
}

void Config::Convert(float& out) const {
    out = static_cast<float>(As<double>());
}

void Config::Convert(std::string& out) const {
    if (!value_->is_string()) Fail("expected a text");
    out = value_->get<std::string>();
}

void Config::Convert(Vec2& out) const {
    const auto numbers = value_->is_number() ? std::vector(2, As<float>()) : As<std::vector<float>>();
    if (numbers.size() != 2) Fail("expected [x, y]");
    out = {numbers[0], numbers[1]};
}

void Config::Convert(Color& out) const {
    const auto color = Color::Parse(As<std::string>());
    if (!color) Fail("expected a colour such as \"#F5B832\"");
    out = *color;
}

}  // namespace engine
