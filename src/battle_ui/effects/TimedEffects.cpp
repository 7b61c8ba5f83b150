/*
 * Times litter, cracks and corpses from their appearance to their fade or return to the pool.
 * Their random draws come from the world's cosmetic source. A corpse starts with a call to Enable,
 * which also schedules its end through Disable.
 */
#include "battle_ui/effects/TimedEffects.h"

#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace game {
namespace {

constexpr float kLitterSettlesEarly = 2;  // seconds
constexpr int kCrackVariants = 4;
constexpr float kCrackTilt = 4;
constexpr float kCorpseFadeSeconds = 1;
constexpr float kFullSizeZScale = 7;

Random& Dice() {
    return World::Current().cosmetic;
}

}  // namespace

void BloodOnGroundEffect::OnEnable() {
    const bool stays = Dice().Int(0, 10) > 2;
    const float settled = timeToDisappear - kLitterSettlesEarly;
    // With timeToDisappear at 5, litter that stays freezes its particles after 3 seconds, and the
    // rest despawns after 8.
    if (stays) {
        Delay(settled, [this] { GetNode().Get<ParticleSystem>().Pause(); });
    } else {
        Despawn(GetNode(), settled + timeToDisappear);
    }
}

void CrackEffect::Configure(const Config& fields) {
    TimedEffect::Configure(fields);
    fields.Read("spritesList", spritesList);
    fields.Read("timeToFade", timeToFade);
    fields.Read("alpha", alpha);
    fields.Read("isLeave", isLeave);
    // OnEnable draws an index from 0 to 3, so a shorter list must be refused here.
    if (std::ssize(spritesList) < kCrackVariants) fields.Fail("spritesList needs four sprites");
}

void CrackEffect::OnEnable() {
    Node& node = GetNode();
    node.Get<SpriteRenderer>().SetSprite(spritesList[Dice().Int(0, kCrackVariants)]);
    node.rotation = Dice().Float(-kCrackTilt, kCrackTilt);
    node.alpha = alpha;
    if (isLeave && Dice().Int(0, 100) >= 90) return;
    // The fade waits for timeToDisappear, so the node goes back after both times added together.
    Tween(*this, timeToFade).After(timeToDisappear).FadeTo(node, 0).Then([&node] { Despawn(node); });
}

void Corpse::Enable(int SpriteType, float zScale) {
    Node& node = GetNode();
    auto& spriteRenderer = node.Get<SpriteRenderer>();
    spriteRenderer.SetSprite(unitCorpseList.at(SpriteType));
    // A larger zScale sorts further back: 3 gives 6, while 7 gives 2. Zero must not be passed.
    spriteRenderer.sortingOrder = TruncateToInt(2 * std::trunc(10 / zScale));
    node.scale *= zScale / kFullSizeZScale;
    node.alpha = 0;
    Tween(*this, kCorpseFadeSeconds).FadeTo(node, 1);
    Disable();
}

void Corpse::Disable() {
    const float lifetime = Dice().Float(5, 15);
    // A lifetime of 8 starts the fade at 7, so it ends just as the node despawns.
    Tween(*this, kCorpseFadeSeconds).After(lifetime - kCorpseFadeSeconds).FadeTo(GetNode(), 0);
    Despawn(GetNode(), lifetime);
}

}  // namespace game
