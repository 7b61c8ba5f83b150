/*
 * Expands layout files into plain elements, resolving styles, pieces, slots, repeats, conditions,
 * includes and $parameters. The Theme constructor sorts the theme's entries into colours, sprite
 * sets and shared definitions. Expand starts an Expander for a file, which first lifts out the
 * file's own definitions and then rewrites the tree through ExpandOne and ExpandAll. A Scope
 * carries the parameters, the held children and the nesting depth down that recursion.
 */
#include "engine/ui/layout/Theme.h"

#include "engine/core/Text.h"

namespace engine {
namespace {

// Depth grows with styles that list styles, with piece uses and with includes, not with ordinary
// children. The limit turns a definition that contains itself into an error instead of endless
// recursion.
constexpr int kDeepestNesting = 64;

// What is in force while the body of a piece or a repeat is worked out.
struct Scope {
    // Values for $names: a piece's parameters, plus the counters of the repeats around an element.
    AttributeMap parameters;
    std::vector<Element>* slot = nullptr;  // what the piece was given to hold
    int depth = 0;
};

std::string Substitute(std::string_view text, const Scope& scope, const Element& element) {
    constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    const auto dollar = text.find('$');
    if (dollar == std::string_view::npos) return std::string(text);
    // The name is the longest run of letters: with i = 3, "item$i_2" becomes "item3_2", while
    // "$index" looks for "index".
    const auto end = std::min(text.find_first_not_of(kLetters, dollar + 1), text.size());
    const std::string_view name = text.substr(dollar + 1, end - dollar - 1);
    const auto value = scope.parameters.find(name);
    if (value == scope.parameters.end()) element.Fail(fmt::format("there is no parameter \"{}\"", name));
    // Just the rest of the text is searched further, so a "$" inside an inserted value stays as it
    // is.
    return std::string(text.substr(0, dollar)) + value->second + Substitute(text.substr(end), scope, element);
}

// Removes the entry as well, so that what remains in the map is what nobody has used yet.
std::optional<std::string> Extract(AttributeMap& attributes, const std::string& name) {
    auto entry = attributes.extract(name);
    return entry ? std::optional(entry.mapped()) : std::nullopt;
}

void Overwrite(AttributeMap& attributes, const AttributeMap& newer) {
    for (const auto& [name, value] : newer) attributes[name] = value;
}

int WholeNumber(const std::string& text, const Element& element) {
    const std::optional<int> number = ParseInt(text);
    if (!number) element.Fail(fmt::format("\"{}\" is no whole number", text));
    return *number;
}

// Works out one file, whose own definitions stand in front of the theme's.
class Expander {
public:
    explicit Expander(const Theme::Definitions& theme) : theme_(theme) {}

    Element ExpandFile(std::string_view layout, const AttributeMap& overrides, int depth) {
        Element root = Element::Load(layout);
        // Must come before expanding, so that a definition can be used above the line where it
        // stands and is not itself expanded as a widget. It looks at direct children of the root
        // only.
        std::erase_if(root.children, [this](const Element& child) { return local_.Add(child); });
        // The scope starts without parameters, so an included file does not see those of the place
        // that includes it.
        return ExpandOne(root, {.depth = depth}, overrides);
    }

private:
    using Table = std::map<std::string, Element, std::less<>> Theme::Definitions::*;

    const Element* Find(Table table, std::string_view name) const {
        // The file's own definitions are searched first and so hide the theme's of the same name.
        for (const Theme::Definitions* definitions : {&local_, &theme_}) {
            if (const auto found = (definitions->*table).find(name); found != (definitions->*table).end()) {
                return &found->second;
            }
        }
        return nullptr;
    }

    // `own` over the styles that it lists, with `size` spelt out so that it and `width` can replace one another.
    AttributeMap WithStyles(AttributeMap own, const Element& element, int depth) const {
        if (depth > kDeepestNesting) element.Fail("a style, piece or layout contains itself");
        AttributeMap all;
        for (const std::string& name : Words(Extract(own, "style").value_or(""))) {
            const Element* style = Find(&Theme::Definitions::styles, name);
            if (!style) element.Fail(fmt::format("there is no style \"{}\"", name));
            // Later styles win: for style="A B", B replaces what A has set. A style can list
            // styles of its own.
            Overwrite(all, WithStyles(style->attributes, *style, depth + 1));
        }
        // Comes after the styles and before the element's own attributes, so a size beats a
        // style's width, and an explicit width beats the size beside it. "100" sets both lengths;
        // "100 fill" sets width 100 and height fill.
        if (const auto size = Extract(own, "size")) {
            const std::vector<std::string> lengths = Words(*size);
            if (lengths.empty() || lengths.size() > 2) element.Fail("a size is one length or two");
            all["width"] = lengths.front();
            all["height"] = lengths.back();
        }
        Overwrite(all, own);
        return all;
    }

    // An element starts from the style that is named after its tag.
    AttributeMap AttributesOf(const Element& element, const Scope& scope) const {
        AttributeMap own;
        // Parameters are filled in before styles are looked up, so a style's name can itself be a
        // parameter.
        for (const auto& [name, value] : element.attributes) own[name] = Substitute(value, scope, element);
        own.erase("if");
        // The tag's style goes in front, so that the styles listed on the element win over it.
        if (Find(&Theme::Definitions::styles, element.tag)) own["style"] = element.tag + ' ' + own["style"];
        return WithStyles(std::move(own), element, scope.depth);
    }

    std::vector<Element> ExpandAll(const std::vector<Element>& elements, const Scope& scope) const {
        std::vector<Element> expanded;
        for (const Element& element : elements) {
            if (element.attributes.contains("if")) {
                const std::string condition = Substitute(element["if"], scope, element);
                // The element is dropped with its children before its other attributes are looked
                // at. Text other than these two keeps it.
                if (condition.empty() || condition == "false") continue;
            }
            if (element.tag == "Slot" && scope.slot) {
                // The held children were expanded where the piece was used, so they are moved in
                // as they are. The exchange empties the list: a second slot gets nothing, and Use
                // has nothing left to append.
                std::ranges::move(std::exchange(*scope.slot, {}), std::back_inserter(expanded));
            } else if (element.tag == "Repeat") {
                Repeat(element, scope, expanded);
            } else {
                expanded.push_back(ExpandOne(element, scope, {}));
            }
        }
        return expanded;
    }

    void Repeat(const Element& repeat, const Scope& scope, std::vector<Element>& expanded) const {
        AttributeMap attributes = AttributesOf(repeat, scope);
        const int count = WholeNumber(Extract(attributes, "count").value_or(""), repeat);
        const int first = WholeNumber(Extract(attributes, "from").value_or("0"), repeat);
        const std::string counter = Extract(attributes, "as").value_or("i");
        // What is left after the three extractions is unknown, including attributes from a style.
        if (!attributes.empty()) repeat.Fail("<Repeat> takes only \"count\", \"from\" and \"as\"");
        // A copy, so the counter hides an outer parameter of the same name for this repeat alone.
        Scope inner = scope;
        // A count of 3 from 1 gives 1, 2 and 3; a count of 0 or less gives nothing. The copies
        // join the surrounding list without an element around them.
        for (int i = first; i < first + count; ++i) {
            inner.parameters[counter] = std::to_string(i);
            std::ranges::move(ExpandAll(repeat.children, inner), std::back_inserter(expanded));
        }
    }

    Element ExpandOne(const Element& element, const Scope& scope, const AttributeMap& overrides) const {
        // Attributes and children are worked out in the scope of the use, before any piece is
        // entered, so a $name written there does not see the piece's parameters.
        Element plain{element.tag, AttributesOf(element, scope), ExpandAll(element.children, scope), element.place};
        // Overrides are applied after styles and therefore win over them.
        Overwrite(plain.attributes, overrides);
        if (element.tag == "Include") return Include(std::move(plain), scope.depth + 1);
        const Element* piece = Find(&Theme::Definitions::pieces, element.tag);
        return piece ? Use(*piece, std::move(plain), scope.depth + 1) : plain;
    }

    Element Include(Element use, int depth) const {
        const std::string layout = use["layout"];
        use.attributes.erase("layout");
        // A new Expander keeps the two files' own definitions apart; just the theme's are shared.
        // The remaining attributes replace those of the included root.
        Element root = Expander(theme_).ExpandFile(layout, use.attributes, depth);
        std::ranges::move(use.children, std::back_inserter(root.children));
        return root;
    }

    // Components, and the children of a piece that has no slot, go to the piece's root.
    Element Use(const Element& piece, Element use, int depth) const {
        std::vector<Element> held;
        std::vector<Element> components;
        for (Element& child : use.children) (child.tag == "Component" ? components : held).push_back(std::move(child));

        // A piece's attributes are its parameters, with their defaults as values.
        Scope scope{piece.attributes, &held, depth};
        // Extracting separates parameters from overrides: for a piece with a "title", a use with
        // title="Shop" and width="200" sets $title and passes the width on to the root.
        for (auto& [name, value] : scope.parameters) value = Extract(use.attributes, name).value_or(value);
        Element root = ExpandOne(piece.children.front(), scope, use.attributes);
        // Mistakes on the root are reported where the piece is used, not where it is defined.
        root.place = use.place;
        std::ranges::move(held, std::back_inserter(root.children));
        std::ranges::move(components, std::back_inserter(root.children));
        return root;
    }

    const Theme::Definitions& theme_;
    Theme::Definitions local_;
};

}  // namespace

bool Theme::Definitions::Add(const Element& element) {
    // The answer tells callers whether the element was a definition; ExpandFile removes it on
    // true, and the Theme constructor refuses it on false.
    if (element.tag != "Style" && element.tag != "Piece") return false;
    if (element.tag == "Piece" && element.children.size() != 1) element.Fail("a piece has exactly one root");
    const auto [entry, isNew] = (element.tag == "Style" ? styles : pieces).emplace(element["name"], element);
    if (!isNew) element.Fail(fmt::format("\"{}\" is defined twice", entry->first));
    // Otherwise the name would reach widgets through a style, or count as a parameter of the
    // piece.
    entry->second.attributes.erase("name");
    return true;
}

Theme::Theme(const Element& root) {
    for (const Element& element : root.children) {
        if (element.tag == "Color") {
            const std::optional<Color> color = Color::Parse(element["value"]);
            if (!color) element.Fail("expected a colour such as \"#F5B832\"");
            colors_[element["name"]] = *color;
        } else if (element.tag == "Sprite") {
            AddSprite(element);
        } else if (!definitions_.Add(element)) {
            element.Fail(fmt::format("a theme cannot hold <{}>", element.tag));
        }
    }
}

void Theme::AddSprite(const Element& element) {
    const int index = WholeNumber(element["index"], element);
    if (index < 0) element.Fail("an index cannot be negative");
    std::vector<std::string>& set = sprites_[element["set"]];
    // Entries can come in any order. An index of 3 in an empty set makes four entries, and those
    // not yet given stay empty strings.
    if (index >= std::ssize(set)) set.resize(index + 1);
    set[index] = element["sprite"];
}

// A named colour comes before the same text read as a written colour; the result is empty when
// neither fits.
std::optional<Color> Theme::FindColor(std::string_view name) const {
    const auto named = colors_.find(name);
    return named == colors_.end() ? Color::Parse(name) : named->second;
}

// The pointer leads into the theme and is null for an unknown set.
const std::vector<std::string>* Theme::FindSprites(std::string_view set) const {
    const auto found = sprites_.find(set);
    return found == sprites_.end() ? nullptr : &found->second;
}

Element Theme::Expand(std::string_view layout) const {
    return Expander(definitions_).ExpandFile(layout, {}, 0);
}

}  // namespace engine
