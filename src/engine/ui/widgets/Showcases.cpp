/*
 * Lets a widget show things that belong to the scene: a skeleton on its own node, or the renderers
 * of a template. Read creates what is shown, so it has to run before the other methods, which look
 * it up on the node again. For a figure, drawing and measuring both go through ShownPlace, one
 * transform from the rig's space to the node's, so what CanvasBounds and SolidPieces report agrees
 * with what Draw paints.
 */
#include "engine/ui/widgets/Showcases.h"

#include <nlohmann/json.hpp>

#include "engine/anim/Skeleton.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Brush.h"
#include "engine/ui/layout/Attributes.h"

namespace engine {

void FigureShowcase::Read(Attributes& attributes) {
    // Taken first, because for other widgets "clip" is a switch.
    std::string clip;
    attributes.Read("clip", clip);
    Widget::Read(attributes);
    attributes.Read("zoom", zoom);
    attributes.Read("flip", flipped);
    attributes.Read("contain", contained);

    // A field is set only when its attribute was given. For "loop" the condition is whether the
    // attribute was found, not its value, so an explicit false is passed on too.
    Json fields{{"layer", "Widget"}, {"timing", "Real"}};
    if (std::string rig; attributes.Read("rig", rig) && !rig.empty()) fields["rig"] = rig;
    if (!clip.empty()) fields["clip"] = clip;
    if (std::string skins; attributes.Read("skins", skins)) fields["skins"] = Words(skins);
    if (bool loop = true; attributes.Read("loop", loop)) fields["loop"] = loop;
    auto& skeleton = GetNode().Add<Skeleton>();
    skeleton.Configure(Config(std::move(fields), attributes.Place()));
    attributes.Read("team", skeleton.teamColor);
    attributes.Read("color", skeleton.color);
}

void FigureShowcase::Draw(Brush& brush) {
    auto& skeleton = GetNode().Get<Skeleton>();
    if (const auto place = ShownPlace()) skeleton.Draw(brush.painter, brush.place * *place, brush.Tint(skeleton.color));
}

Rect FigureShowcase::CanvasBounds() const {
    CanvasRect();  // brings the layout up to date
    const auto place = ShownPlace();
    return place ? (GetNode().WorldTransform() * *place).Bounds(GetNode().Get<Skeleton>().Bounds()) : Rect{};
}

std::vector<ShownPiece> FigureShowcase::SolidPieces() const {
    const auto place = ShownPlace();
    if (!place) return {};
    std::vector<ShownPiece> pieces = GetNode().Get<Skeleton>().SolidPieces();
    // A piece's place leads into the rig's space. The figure's place goes in front and carries it
    // on into the node's.
    for (ShownPiece& piece : pieces) piece.place = *place * piece.place;
    return pieces;
}

std::optional<Transform> FigureShowcase::ShownPlace() const {
    const auto& skeleton = GetNode().Get<Skeleton>();
    return skeleton.GetRig() && skeleton.visible ? FigurePlace() : std::nullopt;
}

std::optional<Transform> FigureShowcase::FigurePlace() const {
    Vec2 feet{Box().Centre().x, Box().min.y};
    const Vec2 facing{flipped ? -1 : 1, 1};
    if (zoom > 0) return contained ? ContainedPlace(facing) : Transform::Of(feet, 0, facing * (zoom * kPixelsPerUnit));

    // The fit uses the rest bounds, so the size does not follow the pose. With bounds of 100 by
    // 200 in a box of 200 by 300 the ratios are 2 and 1.5, and the smaller one, 1.5, fits both
    // ways.
    const Rect bounds = GetNode().Get<Skeleton>().RestBounds();
    if (bounds.IsEmpty()) return std::nullopt;
    const Vec2 ratio = Box().Size() / bounds.Size();
    const float scale = std::min(ratio.x, ratio.y);
    // Moves the rig's origin so that the bounds, not the origin, are centred and touch the bottom
    // edge. At scale 1.5 a centre at x = 10 shifts it 15 to the left, or to the right when
    // flipped, because `facing` turns the sign.
    feet -= Vec2{bounds.Centre().x, bounds.min.y} * facing * scale;
    return Transform::Of(feet, 0, facing * scale);
}

Transform FigureShowcase::ContainedPlace(Vec2 facing) const {
    const Rect& box = Box();
    Rect reach = ClipReach();
    // Mirroring swaps the two sides: a reach from -10 to 30 becomes -30 to 10, and min stays below
    // max.
    if (flipped) reach = {{-reach.max.x, reach.min.y}, {-reach.min.x, reach.max.y}};

    float scale = zoom * kPixelsPerUnit;
    if (reach.Size().x > 0) scale = std::min(scale, box.Size().x / reach.Size().x);
    if (reach.max.y > 0) scale = std::min(scale, box.Size().y / reach.max.y);  // it stands on the bottom edge

    // Only as far as it has to go: a figure that fits stays in the middle.
    float x = box.Centre().x;
    x += std::max(box.min.x - (x + reach.min.x * scale), 0.0f);
    // In a box from 0 to 100, a reach from -20 to 60 at scale 1 starts at x = 50, ends at 110 and
    // is moved to x = 40. The scaled reach is no wider than the box, so this cannot push it over
    // the left side again.
    x -= std::max(x + reach.max.x * scale - box.max.x, 0.0f);
    return Transform::Of({x, box.min.y}, 0, facing * scale);
}

const Rect& FigureShowcase::ClipReach() const {
    const auto& skeleton = GetNode().Get<Skeleton>();
    // Measured again only after a change of dress or clip. The bounds are in the rig's space,
    // before flip and zoom, so a new box size needs no new measurement.
    if (!reach_ || reach_->dressing != skeleton.Dressing() || reach_->clip != skeleton.CurrentClip()) {
        reach_ = Reach{skeleton.Dressing(), std::string(skeleton.CurrentClip()), skeleton.ClipBounds()};
    }
    return reach_->bounds;
}

void EffectShowcase::Read(Attributes& attributes) {
    Widget::Read(attributes);
    std::string name;
    if (!attributes.Read("template", name)) attributes.Fail("<Particles> needs \"template\"");
    for (Renderer* renderer : Instantiate(name, &GetNode()).FindAll<Renderer>()) renderer->layer = Layer::Widget;
}

void EffectShowcase::Draw(Brush& brush) {
    // The node's own world transform is cancelled out, which leaves the renderer's place relative
    // to this widget. That is scaled from units to pixels, and `brush.place` alone decides where
    // it lands.
    const Transform toField = Transform::Of(Vec2{0}, 0, Vec2{kPixelsPerUnit}) * GetNode().WorldTransform().Inverse();
    for (Renderer* renderer : GetNode().FindAll<Renderer>()) {
        if (!renderer->IsActive() || !renderer->visible) continue;
        const Transform place = brush.place * toField * renderer->GetNode().WorldTransform();
        renderer->Draw(brush.painter, place, brush.Tint(renderer->color));
    }
}

}  // namespace engine
