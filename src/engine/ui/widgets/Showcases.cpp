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
    if (const auto place = RigPlace()) skeleton.Draw(brush.painter, brush.place * *place, brush.Tint(skeleton.color));
}

Rect FigureShowcase::FigureArea() const {
    const auto place = RigPlace();
    return place ? place->Bounds(GetNode().Get<Skeleton>().RestBounds()) : Rect{};
}

std::optional<Transform> FigureShowcase::RigPlace() const {
    const auto& skeleton = GetNode().Get<Skeleton>();
    if (!skeleton.GetRig() || !skeleton.visible) return {};
    Vec2 feet{Box().Centre().x, Box().min.y};
    const Vec2 facing{flipped ? -1 : 1, 1};
    float scale = zoom * kPixelsPerUnit;
    if (zoom == 0) {
        const Rect bounds = skeleton.RestBounds();
        if (bounds.IsEmpty()) return {};
        const Vec2 ratio = Box().Size() / bounds.Size();
        scale = std::min(ratio.x, ratio.y);
        feet -= Vec2{bounds.Centre().x, bounds.min.y} * facing * scale;
    }
    return Transform::Of(feet, 0, facing * scale);
}

void EffectShowcase::Read(Attributes& attributes) {
    Widget::Read(attributes);
    std::string name;
    if (!attributes.Read("template", name)) attributes.Fail("<Particles> needs \"template\"");
    for (Renderer* renderer : Instantiate(name, &GetNode()).FindAll<Renderer>()) renderer->layer = Layer::Widget;
}

void EffectShowcase::Draw(Brush& brush) {
    const Transform toField = Transform::Of(Vec2{0}, 0, Vec2{kPixelsPerUnit}) * GetNode().WorldTransform().Inverse();
    for (Renderer* renderer : GetNode().FindAll<Renderer>()) {
        if (!renderer->IsActive() || !renderer->visible) continue;
        const Transform place = brush.place * toField * renderer->GetNode().WorldTransform();
        renderer->Draw(brush.painter, place, brush.Tint(renderer->color));
    }
}

}  // namespace engine
