/*
 * Reads a layout file into a tree of Elements. Load parses the XML and Convert copies it
 * recursively, giving every element its file and line so that later stages can report mistakes
 * without the XML document.
 */
#include "engine/ui/layout/Element.h"

#include <pugixml.hpp>

#include "engine/core/Text.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

struct Source {
    std::string file;
    std::string text;

    std::string PlaceOf(std::ptrdiff_t offset) const {
        const auto end = text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(text));
        return fmt::format("{}:{}", file, 1 + std::count(text.begin(), end, '\n'));
    }
};

Element Convert(const pugi::xml_node& node, const Source& source) {
    Element element{.tag = node.name(), .place = source.PlaceOf(node.offset_debug())};
    // By default pugixml drops comments and blank text, so what fails here is real text between
    // tags.
    if (node.type() != pugi::node_element) element.Fail("text belongs in an attribute");
    for (const pugi::xml_attribute& attribute : node.attributes()) {
        // pugixml accepts a repeated attribute, and the map would silently keep the first.
        const bool isNew = element.attributes.emplace(attribute.name(), attribute.value()).second;
        if (!isNew) element.Fail(fmt::format("\"{}\" is given twice", attribute.name()));
    }
    for (const pugi::xml_node& child : node.children()) element.children.push_back(Convert(child, source));
    return element;
}

}  // namespace

Element Element::Load(std::string_view name) {
    const std::string file = fmt::format("Layouts/{}.xml", name);
    const Source source{file, World::Current().resources.Read(file)};
    pugi::xml_document document;
    // load_buffer parses a copy, so source.text keeps the line breaks that PlaceOf counts.
    const pugi::xml_parse_result result = document.load_buffer(source.text.data(), source.text.size());
    if (!result) throw ResourceError(source.PlaceOf(result.offset), result.description());
    return Convert(document.document_element(), source);
}

const std::string& Element::operator[](std::string_view attribute) const {
    const auto found = attributes.find(attribute);
    if (found == attributes.end()) Fail(fmt::format("<{}> needs \"{}\"", tag, attribute));
    return found->second;
}

std::vector<std::string> Words(std::string_view text) {
    // Spaces suffice as separators, because pugixml turns tabs and line breaks in attribute values
    // into spaces.
    std::vector<std::string> words = Split(text, ' ');
    std::erase(words, "");
    return words;
}

}  // namespace engine
