/*
 * Draws a frame layer by layer: Shown picks and sorts the visible renderers, and DrawLayer hands
 * each its node's transform and faded colour. Readings filters the same list, so its order agrees
 * with the drawing. Sprites named through DrawAhead wait in a second list until the next Draw.
 */
#include "engine/render/Stage.h"

#include <algorithm>
#include <utility>

#include "engine/anim/Skeleton.h"
#include "engine/input/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/Trail.h"
#include "engine/scene/Templates.h"

namespace engine {

void Stage::Draw(Painter& painter) {
    const Camera* camera = Camera::Main();
    painter.BeginFrame(camera ? camera->background : Color{0, 0, 0, 1});

    painter.SetView(FieldView(), 1 / kPixelsPerUnit);
    // Without a camera nothing is clipped, so the pop below hangs on the same test to keep the two
    // paired.
    if (camera) painter.PushClip({}, camera->VisibleArea());
    DrawLayer(painter, Layer::Field);
    // Done while the field's view is set, as that decides the size. The answer is not used, and
    // the list is emptied whether or not a picture is ready.
    for (const Sprite* sprite : std::exchange(ahead_, {})) painter.IsReady(*sprite, kFromPixels, sprite->Area());
    if (camera) painter.PopClip();

    overlay.Raise(painter);

    painter.SetView(ScreenLayerView(), 1 / kPixelsPerUnit);
    DrawLayer(painter, Layer::Screen);
    painter.EndFrame();
}

void Stage::DrawAhead(const Sprite& sprite) {
    if (std::ranges::find(ahead_, &sprite) == ahead_.end()) ahead_.push_back(&sprite);
}

std::vector<const Renderer*> Stage::Readings() const {
    std::vector<const Renderer*> readings;
    for (const Renderer* renderer : Shown(Layer::Field)) {
        if (renderer->reading) readings.push_back(renderer);
    }
    return readings;
}

std::vector<Renderer*> Stage::Shown(Layer layer) const {
    std::vector<Renderer*> shown;
    std::ranges::copy_if(renderers_, std::back_inserter(shown),
                         [&](const Renderer* renderer) { return renderer->visible && renderer->layer == layer; });
    // Stable, because the list is in the order of enabling and equal sorting orders must keep it.
    std::ranges::stable_sort(shown, {}, &Renderer::sortingOrder);
    return shown;
}

void Stage::DrawLayer(Painter& painter, Layer layer) {
    for (Renderer* renderer : Shown(layer)) {
        const Node& node = renderer->GetNode();
        // The alphas multiply: a colour at 0.8 on a node at 0.5 is drawn at 0.4.
        renderer->Draw(painter, node.WorldTransform(),
                       renderer->color.WithAlpha(renderer->color.a * node.WorldAlpha()));
    }
}

void RegisterStageComponents() {
    The<Templates>()
        .Register<Camera, Collider, ParticleSystem, Skeleton, SpriteRenderer, TextRenderer, Trail, Trigger>();
}

}  // namespace engine
