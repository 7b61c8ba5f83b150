/*
 * Gives a widget's geometry, looping motion and settings. The canvas getters and setters call
 * LayOutAround first, since the box and the node's place are only as fresh as the last layout.
 */
#include "engine/ui/Widget.h"

#include "engine/scene/World.h"
#include "engine/ui/layout/Arrange.h"
#include "engine/ui/layout/Attributes.h"

namespace engine {

Transform Decoration::At(double seconds) const {
    if (pulse == 0 && spin == 0 && bob == 0 && sway == 0) return {};
    // The wave runs from -1 to 1. With a pulse of 0.1 the scale swings between 1 and 1.1 and never
    // drops below its normal size.
    const auto wave = static_cast<float>(std::sin(2 * std::numbers::pi * seconds / period));
    // The remainder is taken in double, so the angle stays exact after a long run: 90 degrees a
    // second for 5 seconds is 450, drawn as 90.
    const auto turned = static_cast<float>(std::fmod(spin * seconds, 360));
    return Transform::Of({0, bob * wave}, sway * wave - turned, Vec2{1 + pulse * (wave + 1) / 2});
}

Vec2 Widget::Size() const {
    LayOutAround(GetNode());
    return box_.Size();
}

Rect Widget::CanvasRect() const {
    LayOutAround(GetNode());
    return GetNode().WorldTransform().Bounds(box_);
}

Vec2 Widget::CanvasPosition() const {
    LayOutAround(GetNode());
    return GetNode().WorldPosition();
}

void Widget::SetCanvasPosition(Vec2 canvasPoint) {
    LayOutAround(GetNode());
    GetNode().SetWorldPosition(canvasPoint);
}

void Widget::MoveUnder(Node& parent) {
    const Vec2 place = CanvasPosition();
    // The size is fixed in pixels while the old parent still decides it, as Fill would otherwise
    // take up the new one. The place is restored last, once the new parent is set.
    SetSize(box_.Size());
    GetNode().SetParent(parent);
    SetCanvasPosition(place);
}

Rect Widget::ClipArea() const {
    constexpr float kRim = 5;
    // The rim is never wider than the padding: a padding of 12 cuts 5 pixels in, one of 2 cuts 2
    // in.
    return Edges{glm::min(padding.low, kRim), glm::min(padding.high, kRim)}.Shrink(box_);
}

Transform Widget::Flourish() const {
    return decoration.At(World::Current().time.real);
}

void Widget::Read(Attributes& attributes) {
    attributes.Read("anchor", anchor);
    // The pivot follows the anchor unless it is given itself, so an anchor of (1, 1) alone sets
    // corner on corner. This must stay between the two reads.
    pivot = anchor;
    attributes.Read("pivot", pivot);
    attributes.Read("hinge", hinge);
    attributes.Read("width", width);
    attributes.Read("height", height);
    attributes.Read("minSize", minSize);
    attributes.Read("maxSize", maxSize);
    attributes.Read("margin", margin);
    attributes.Read("float", floats);

    attributes.Read("flow", flow);
    attributes.Read("padding", padding);
    attributes.Read("gap", gap);
    attributes.Read("align", align);
    attributes.Read("columns", columns);

    attributes.Read("clip", clips);
    attributes.Read("blocks", blocks);
    attributes.Read("ghost", ghost);
    attributes.Read("locked", locked);
    attributes.Read("greyed", greyed);

    attributes.Read("pulse", decoration.pulse);
    attributes.Read("spin", decoration.spin);
    attributes.Read("bob", decoration.bob);
    attributes.Read("sway", decoration.sway);
    attributes.Read("period", decoration.period);
    // Decoration::At divides by the period.
    if (decoration.period <= 0) attributes.Fail("the period must be above 0");
}

}  // namespace engine
