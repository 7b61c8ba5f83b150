/*
 * Turns template names into nodes. Resolve loads a description, flattens its chain of `extends`
 * into one JSON object and caches it. Build then walks that object, setting the node's fields,
 * adding its components and recursing into its children. BuildOn wraps the walk in
 * World::BuildTogether, so creation hooks find the whole tree configured.
 */
#include "engine/scene/Templates.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace engine {

Component& Templates::AddComponent(Node& node, std::string_view type, const Config& fields) const {
    const auto maker = makers_.find(type);
    if (maker == makers_.end()) fields.Fail(fmt::format("no component is registered as \"{}\"", type));
    Component& component = maker->second(node);
    component.Configure(fields);
    return component;
}

void Templates::BuildOn(Node& node, std::string_view name) {
    const Config& description = Resolve(name);
    node.SetSource(description.Place());
    World::Current().BuildTogether([&] { Build(node, description); });
}

const Config& Templates::Resolve(std::string_view name) {
    if (const auto known = resolved_.find(name); known != resolved_.end()) return known->second;

    // Without a colon, npos makes the first substr take the whole name, and the whole file is the
    // description.
    const auto colon = name.find(':');
    const Config file = LoadTuning(name.substr(0, colon));
    const Config description = colon == std::string_view::npos ? file : file[name.substr(colon + 1)];

    constexpr int kDeepestChain = 32;
    // Flatten calls Resolve for each base, and a template is cached only once it is flat, so one
    // that extends itself would recurse without end. The thirty-third nested call fails.
    if (++depth_ > kDeepestChain) description.Fail("the template extends itself");
    Config flat(Flatten(description), description.Place());
    --depth_;
    // Entries of a std::map stay in place when others are added, so the returned reference stays
    // good.
    return resolved_.emplace(name, std::move(flat)).first->second;
}

Json Templates::Flatten(const Config& description) {
    Json flat = description.Has("extends") ? Resolve(description.Get<std::string>("extends")).Value() : Json::object();
    for (const auto& [key, value] : description.Members()) {
        if (key == "children") {
            // The list already holds the base's children: a base with two and a template with one
            // give three.
            for (const Config& child : value.Items()) flat[key].push_back(Flatten(child));
        } else if (key != "extends") {
            // A merge patch replaces arrays whole, and a null removes the member that the base
            // had.
            flat[key].merge_patch(value.Value());
        }
    }
    return flat;
}

void Templates::Build(Node& node, const Config& description) const {
    description.ReadOptional("name", node.name);
    description.ReadOptional("tag", node.tag);
    description.ReadOptional("position", node.position);
    description.ReadOptional("scale", node.scale);
    description.ReadOptional("rotation", node.rotation);
    description.ReadOptional("alpha", node.alpha);
    node.SetActive(description.Get("active", true));
    if (description.Has("components")) {
        for (const auto& [type, fields] : description["components"].Members()) AddComponent(node, type, fields);
    }
    if (description.Has("children")) {
        for (const Config& child : description["children"].Items()) Build(node.AddChild(""), child);
    }
}

Node& Instantiate(std::string_view name, Node* parent) {
    // "units/Miner" gives "Miner" and "effects/hits:blood" gives "blood". With neither sign, npos
    // + 1 is 0 and the name stays whole. A "name" in the template replaces it.
    const std::string_view shortName = name.substr(name.find_last_of("/:") + 1);
    Node& node = (parent ? *parent : World::Current().Scene()).AddChild(std::string(shortName));
    The<Templates>().BuildOn(node, name);
    return node;
}

Config LoadTuning(std::string_view name) {
    return World::Current().resources.Load(fmt::format("Templates/{}.json", name));
}

}  // namespace engine
