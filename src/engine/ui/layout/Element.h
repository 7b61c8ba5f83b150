#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Config.h"

namespace engine {

using AttributeMap = std::map<std::string, std::string, std::less<>>;

// An element of a layout file, which knows the file and line that it came from.
struct Element {
    std::string tag;
    AttributeMap attributes;
    std::vector<Element> children;
    std::string place;

    // The root of Layouts/`name`.xml.
    static Element Load(std::string_view name);

    // An attribute that must be there.
    const std::string& operator[](std::string_view attribute) const;

    [[noreturn]] void Fail(std::string_view problem) const { throw ResourceError(place, problem); }
};

// The parts of `text` between blanks.
std::vector<std::string> Words(std::string_view text);

}  // namespace engine
