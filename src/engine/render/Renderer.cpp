/*
 * Reads a renderer's shared fields and keeps it in the stage's list while it is enabled; the list
 * holds bare pointers, so disabling must take it out.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Stage.h"
#include "engine/scene/World.h"

namespace engine {

void Renderer::Configure(const Config& fields) {
    fields.ReadOptional("order", sortingOrder);
    fields.ReadOptional("color", color);
    fields.ReadOptional("layer", layer);
    fields.ReadOptional("visible", visible);
    fields.ReadOptional("reading", reading);
}

void Renderer::OnEnable() {
    The<Stage>().renderers_.push_back(this);
}

void Renderer::OnDisable() {
    std::erase(The<Stage>().renderers_, this);
}

}  // namespace engine
