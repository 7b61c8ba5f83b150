#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Config.h"
#include "engine/scene/World.h"

namespace engine {

// Builds nodes from the JSON files in Templates/. "units/Miner" is the file units/Miner.json, and "effects/hits:blood"
// is the member "blood" of effects/hits.json. Every field of a node is optional:
//
//     {"extends": "units/Unit", "name": "Miner", "tag": "Unit", "active": true,
//      "position": [0, 0], "scale": 1, "rotation": 0, "alpha": 1,
//      "components": {"Miner": {"mineSpeed": 2}},
//      "children": [{"extends": "units/HpBar", "position": [0, 6]}]}
//
// `extends` starts from another template: objects are merged field by field, children are added to its children, and
// other values replace its own.
class Templates {
public:
    // Lets templates and layouts name these component classes.
    template <class... Components>
    void Register() {
        (makers_.emplace(TypeName<Components>(), [](Node& node) -> Component& { return node.Add<Components>(); }), ...);
    }

    // Adds the component called `type` and has it read `fields`. Call it inside World::BuildTogether.
    Component& AddComponent(Node& node, std::string_view type, const Config& fields) const;

    // Gives an existing node what the template describes.
    void BuildOn(Node& node, std::string_view name);

    // The template with everything that it extends merged in.
    const Config& Resolve(std::string_view name);

private:
    Json Flatten(const Config& description);
    void Build(Node& node, const Config& description) const;

    std::map<std::string, Component& (*)(Node&), std::less<>> makers_;
    std::map<std::string, Config, std::less<>> resolved_;
    int depth_ = 0;
};

// A new copy of a template, as the last child of `parent` or of the scene.
Node& Instantiate(std::string_view name, Node* parent = nullptr);

template <class T>
T& Instantiate(std::string_view name, Node* parent = nullptr) {
    return Instantiate(name, parent).Get<T>();
}

// A file of Templates/ that holds plain tuning values instead of a node.
Config LoadTuning(std::string_view name);

}  // namespace engine
