#pragma once

#include <string>

#include "engine/render/Font.h"
#include "engine/render/Renderer.h"

namespace engine {

// One line of plain text on the field, centred on its node.
// Template fields: "text", "font", "size" and "outline" (both in pixels), "outlineColor", and those of a Renderer.
class TextRenderer : public Renderer {
public:
    std::string text;

    void Configure(const Config& fields) override;
    void Draw(Painter& painter, const Transform& place, Color tint) override;

private:
    TextStyle style_;
};

}  // namespace engine
