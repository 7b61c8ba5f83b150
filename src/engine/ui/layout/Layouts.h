#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Node.h"

namespace engine {

struct Element;
class Theme;

// Builds widgets from the XML files in Layouts/, on Layouts/Theme.xml; docs/screens.md has the format.
// "shop/Card" is the file Layouts/shop/Card.xml. Every mistake in one is a ResourceError with its file and line.
class Layouts {
public:
    Layouts();
    ~Layouts();

    // Makes `node` the layout's root element.
    void BuildOn(Node& node, std::string_view name);

    // The layout whose file has this name, in whichever folder.
    std::string Locate(std::string_view fileName);

    const Theme& GetTheme() const { return *theme_; }

private:
    std::unique_ptr<Theme> theme_;
    std::map<std::string, std::unique_ptr<Element>, std::less<>> expanded_;
    std::vector<std::string> names_;
};

// A new copy of a layout, as the last child of `parent` or of the scene.
Node& InstantiateLayout(std::string_view name, Node* parent = nullptr);

// A colour of the theme, by name.
Color ThemeColor(std::string_view name);

// Builds a layout on its node from a template: "components": {"Layout": {"file": "home/Home"}}.
class Layout : public Component {
public:
    void Configure(const Config& fields) override;
};

}  // namespace engine
