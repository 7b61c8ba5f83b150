/*
 * Turns contacts with a trigger into hits on behalf of the unit that cast it. Cast sets the owner
 * and the damage and forgets earlier victims, and OnContact filters what enters. With no owner, as
 * after Disable, contacts do nothing.
 */
#include "units/bosses/SkillArea.h"

#include "engine/input/Collider.h"
#include "units/base/UnitBase.h"

namespace game {

void SkillArea::Configure(const Config& fields) {
    fields.ReadOptional("canTriggerOnSameTarget", canTriggerOnSameTarget);
}

// A pooled area loses its subscription between casts, and one that is only switched off keeps it.
void SkillArea::OnEnable() {
    Event<Collider&>& entered = GetNode().Get<Trigger>().entered;
    // Dropping the old subscription first leaves exactly one, so a contact cannot be handled
    // twice.
    entered.Unsubscribe(*this);
    entered.Subscribe(*this, [this](Collider& collider) { OnContact(collider); });
}

void SkillArea::Cast(UnitBase& unitOwner, float skillDamage, bool isKnockback) {
    enemyColliders.clear();
    owner = unitOwner;
    damage = skillDamage;
    knockback = isKnockback;
}

void SkillArea::Disable() {
    GetNode().SetActive(false);
    enemyColliders.clear();
    owner = nullptr;
    damage = 0;
}

void SkillArea::OnContact(Collider& collider) {
    Node& touched = collider.GetNode();
    if (!owner || touched.tag != GetNode().tag) return;
    UnitBase* unit = touched.FindAbove<UnitBase>();
    if (!unit || unit->hitbox != &touched) return;  // another area has the tag too
    const auto isSame = [&](const Handle<Collider>& earlier) { return earlier.Get() == &collider; };
    // Unless the template allows repeats, a unit that leaves the area and comes back is not hit
    // again until the next Cast clears the list.
    if (!canTriggerOnSameTarget && std::ranges::any_of(enemyColliders, isSame)) return;

    onCollision.Raise();
    enemyColliders.emplace_back(collider);
    unit->Hit(damage, *owner, knockback, false, true);
}

}  // namespace game
