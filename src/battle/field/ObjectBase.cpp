#include "battle/field/ObjectBase.h"

namespace game {

namespace {
constexpr float kScaleBoost = 1.2f;
}

void ObjectBase::Configure(const Config& fields) {
    fields.ReadOptional("offsetY", offsetY);
    fields.ReadOptional("scale", scale);
}

void ObjectBase::OnCreate() {
    if (!rdr) rdr = GetNode().Find<Renderer>();
}

void ObjectBase::SetScale(float customScale) {
    scale = customScale * kScaleBoost;
    ResetScale();
}

void ObjectBase::ResetScale() {
    GetNode().scale = Vec2{scale};
}

void ObjectBase::SetPosition(float px, float py, float pz) {
    x = px;
    y = py;
    z = pz;
    UpdateTransform();
}

// Field objects hang under parents that stand at the origin, so their own position is their place in the world.
void ObjectBase::UpdateTransform() {
    GetNode().position = {x, offsetY + y + DEPTH_RATIO * z + kGroundY};
    if (rdr) rdr->sortingOrder = OrderAtDepth(z);
}

}  // namespace game
