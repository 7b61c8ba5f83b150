/*
 * Sets up three props when they start or are enabled: a barricade's size and facing, a portal's
 * lifetime and a tower's parts.
 */
#include "battle/field/Props.h"

#include "battle/flow/Context.h"
#include "engine/anim/Skeleton.h"

namespace game {

namespace {
constexpr float kBarricadeScale = 0.4f;
constexpr float kPortalOpenSeconds = 4.5f;
}  // namespace

void Barricade::OnStart() {
    SetScale(kBarricadeScale);
}

void Barricade::ResetScale() {
    // SetScale ends here through the virtual call: 0.4 becomes 0.48 with the base's boost, and
    // -0.48 across when x > 0.
    GetNode().scale = {x > 0 ? -scale : scale, scale};
}

void Portal::OnEnable() {
    Delay(
        kPortalOpenSeconds, [this] { Destroy(); }, Timing::Real);
}

void Portal::SetSpeed(float timeScale) {
    for (Skeleton* part : GetNode().FindAll<Skeleton>()) part->rate = timeScale;
}

void CampaignTower::OnStart() {
    if (!InEndless()) return;
    for (const char* part : {"towerObject", "fire1", "fire2"}) GetNode().Child(part).SetActive(true);
}

}  // namespace game
