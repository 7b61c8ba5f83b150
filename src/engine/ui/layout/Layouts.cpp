/*
 * Builds nodes and widgets from layout files. BuildOn has the theme expand a layout into plain
 * elements, keeps the result under its name, and lets Build walk it, adding one node with one
 * widget per element. InstantiateLayout and the Layout component are two ways into BuildOn; they
 * differ in whether the layout gets a new node or the component's own.
 */
#include "engine/ui/layout/Layouts.h"

#include <nlohmann/json.hpp>

#include "engine/scene/Templates.h"
#include "engine/ui/Widgets.h"
#include "engine/ui/layout/Attributes.h"
#include "engine/ui/layout/Theme.h"
#include "engine/ui/widgets/Showcases.h"
#include "engine/ui/widgets/TextField.h"

namespace engine {
namespace {

// Gives the widget types one function signature, so that kElements can hold them in a table.
template <class T>
Widget& Make(Node& node) {
    return node.Add<T>();
}

// Tags that make the same class differ by the theme's style of their name.
constexpr std::pair<std::string_view, Widget& (*)(Node&)> kElements[] = {
    {"Canvas", Make<Canvas>},
    {"Group", Make<Image>},
    {"Row", Make<Image>},
    {"Column", Make<Image>},
    {"Grid", Make<Image>},
    {"Space", Make<Widget>},
    {"Image", Make<Image>},
    {"Label", Make<Label>},
    {"Pressable", Make<Button>},
    {"Toggle", Make<Toggle>},
    {"Slider", Make<Slider>},
    {"Scroll", Make<ScrollView>},
    {"Input", Make<TextField>},
    {"Figure", Make<FigureShowcase>},
    {"Particles", Make<EffectShowcase>},
};

Widget& AddWidget(Node& node, const Element& element) {
    for (const auto& [tag, make] : kElements) {
        if (tag == element.tag) return make(node);
    }
    // Pieces, repeats and includes have been replaced by now, so a tag that is not in the table is
    // an error.
    element.Fail(fmt::format("there is no element <{}>", element.tag));
}

void AttachComponent(Node& node, const Element& element) {
    Json fields = Json::object();
    for (const auto& [name, text] : element.attributes) {
        // Text that is valid JSON becomes that value, and the rest stays a string: "3" is a
        // number, "true" a boolean and home/Home a string.
        if (name != "type") fields[name] = Json::accept(text) ? Json::parse(text) : Json(text);
    }
    The<Templates>().AddComponent(node, element["type"], Config(std::move(fields), element.place));
}

void ReadNode(Node& node, Attributes& attributes) {
    attributes.Read("name", node.name);
    attributes.Read("at", node.position);
    attributes.Read("scale", node.scale);
    attributes.Read("rotation", node.rotation);
    attributes.Read("alpha", node.alpha);
    // The local is just a place to read into; without the attribute the node's active state is
    // left alone.
    if (bool visible = true; attributes.Read("visible", visible)) node.SetActive(visible);
}

// Components come last, so their creation hooks find the widgets below them ready.
void Build(Node& node, const Element& element) {
    Attributes attributes(element);
    ReadNode(node, attributes);
    Widget& widget = AddWidget(node, element);
    for (const Element& child : element.children) {
        if (child.tag != "Component") Build(node.AddChild(""), child);
    }
    // Runs after the children are built, so a widget can find them while it reads its attributes.
    widget.Read(attributes);
    // Short form for a component that needs no fields.
    if (std::string type; attributes.Read("component", type)) {
        The<Templates>().AddComponent(node, type, Config(Json::object(), element.place));
    }
    // Has to follow the reads above, which take what they know; earlier, it would refuse valid
    // attributes.
    attributes.RefuseUnread();
    for (const Element& child : element.children) {
        if (child.tag == "Component") AttachComponent(node, child);
    }
}

std::string_view FileName(std::string_view layout) {
    // "shop/Card" gives "Card". Without a slash, npos + 1 wraps to 0 and the whole name is
    // returned.
    return layout.substr(layout.find_last_of('/') + 1);
}

}  // namespace

Layouts::Layouts() : theme_(std::make_unique<Theme>(Element::Load("Theme"))) {}

// Defined here because the header only declares Theme and Element, and the unique_ptrs need the
// full types to delete them.
Layouts::~Layouts() = default;

void Layouts::BuildOn(Node& node, std::string_view name) {
    // Expanded once per name, so later changes to the file go unnoticed. The iterator survives a
    // nested BuildOn, since inserting into a map leaves its iterators valid.
    auto known = expanded_.find(name);
    if (known == expanded_.end())
        known = expanded_.emplace(name, std::make_unique<Element>(theme_->Expand(name))).first;
    node.SetSource(fmt::format("Layouts/{}.xml", name));
    World::Current().BuildTogether([&] { Build(node, *known->second); });
}

std::string Layouts::Locate(std::string_view fileName) {
    // The list is kept after the first call. "Card" finds "shop/Card", and if several folders hold
    // that file the first in the list wins.
    if (names_.empty()) names_ = World::Current().resources.List("Layouts", ".xml");
    const auto found = std::ranges::find(names_, fileName, FileName);
    if (found == names_.end()) throw ResourceError("Layouts", fmt::format("no folder holds {}.xml", fileName));
    return *found;
}

Node& InstantiateLayout(std::string_view name, Node* parent) {
    Node& node = (parent ? *parent : World::Current().Scene()).AddChild(std::string(FileName(name)));
    The<Layouts>().BuildOn(node, name);
    return node;
}

Color ThemeColor(std::string_view name) {
    // A colour written out is accepted as well as a name.
    const std::optional<Color> color = The<Layouts>().GetTheme().FindColor(name);
    if (!color) throw ResourceError("Layouts/Theme.xml", fmt::format("there is no colour \"{}\"", name));
    return *color;
}

void Layout::Configure(const Config& fields) {
    The<Layouts>().BuildOn(GetNode(), fields.Get<std::string>("file"));
}

}  // namespace engine
