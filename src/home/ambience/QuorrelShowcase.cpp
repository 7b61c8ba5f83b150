/*
 * Takes a look and a clip from the layout and applies them to the Skeleton on the same node, at
 * the start and again at each Reload.
 */
#include "home/ambience/QuorrelShowcase.h"

#include "engine/anim/Rig.h"
#include "engine/anim/Skeleton.h"

namespace game {

void QuorrelShowcase::Configure(const Config& fields) {
    fields.ReadOptional("color", color);
    fields.ReadOptional("skinMix", skinMix);
    fields.Read("animationShowcase", animationShowcase);
}

void QuorrelShowcase::Reload() {
    auto& unit = GetNode().Get<Skeleton>();
    // The figure gets its own rig anew before skins, tint and clip go on.
    if (const Rig* rig = unit.GetRig()) unit.SetRig(rig->name);
    unit.SetSkins(skinMix);
    unit.color = color;
    unit.Loop(animationShowcase);
}

}  // namespace game
