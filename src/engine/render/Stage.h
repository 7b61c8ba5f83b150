#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/render/Renderer.h"

namespace engine {

// What the last drawn frame took.
struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
    int steps = 1;            // of the game, since the frame before
    double milliseconds = 0;  // stepping and drawing, without the wait for the next frame
};

// Everything that a world shows: the field through the camera, then the interface, then the screen layer.
class Stage {
public:
    Event<Painter&> overlay;  // the interface draws here, and sets its own view
    FrameStats stats;

    void Draw(Painter& painter);

    // Asks, for the next frame drawn, that a picture of the field be drawn ahead, at the size at which the field's
    // view would show it, so that a scene still to come finds it ready. A scene that is loading asks every frame.
    void DrawAhead(const Sprite& sprite);

    // The renderers of the field that are drawn and that a player reads, in the order in which they are drawn.
    std::vector<const Renderer*> Readings() const;

private:
    friend class Renderer;

    std::vector<Renderer*> Shown(Layer layer) const;
    void DrawLayer(Painter& painter, Layer layer);

    std::vector<Renderer*> renderers_;
    std::vector<const Sprite*> ahead_;
};

// Lets templates name the engine's cameras, renderers, skeletons and colliders.
void RegisterStageComponents();

}  // namespace engine
