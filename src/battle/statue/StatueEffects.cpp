/*
 * Draws a statue's shield and its destruction. The shield pulses by changing its node's alpha once
 * a frame, between Pulse and Hide. The ruin works through routines: Explode sets off blasts one
 * after another and, part of the way through, starts Smoke, which then runs beside it. Counts,
 * places and pauses come from the world's cosmetic random numbers.
 */
#include "battle/statue/StatueEffects.h"

#include "battle_ui/effects/EffectManager.h"
#include "foundation/sound/SoundManager.h"

namespace game {

namespace {

constexpr int kPulseStep = 5;  // a frame
constexpr float kFaintest = 0.1f;
constexpr float kBrightest = 0.9f;

constexpr Vec2 kChipSpread{1, 0.5f};
constexpr int kFewestBlasts = 5;
constexpr int kMostBlasts = 8;
constexpr float kBlastSpread = 0.5f;
constexpr Vec2 kBlastInterval{0.25f, 0.35f};
constexpr int kBlastBeforeSmoke = 2;
constexpr int kFewestPuffs = 4;
constexpr Vec2 kPuffShift{-0.5f, 1.2f};
constexpr Vec2 kPuffScale{0.8f, 1};
constexpr Vec2 kPuffInterval{0.25f, 0.4f};

// Reads a Vec2 as a lower and an upper bound, not as a point.
float Within(Vec2 range) {
    return World::Current().cosmetic.Float(range.x, range.y);
}

float UpTo(float spread) {
    return Within({-spread, spread});
}

int CountBetween(int fewest, int most) {
    return World::Current().cosmetic.Int(fewest, most + 1);
}

}  // namespace

void StatueShield::OnUpdate() {
    if (!pulsing_) return;
    // Steps by frames, not by time. From 255 alpha falls to 25, the first step at or below a
    // tenth, then swings between 25 and 230.
    firstAlpha += aDown ? -kPulseStep : kPulseStep;
    const float alpha = static_cast<float>(firstAlpha) / kFullAlpha;
    GetNode().alpha = alpha;
    if (alpha <= kFaintest) aDown = false;
    if (alpha >= kBrightest) aDown = true;
}

void StatueShield::Pulse() {
    pulsing_ = true;
    Show();
}

void StatueShield::Hide() {
    pulsing_ = false;
    // Restored so that a plain Show after a pulse is fully opaque.
    GetNode().alpha = 1;
    GetNode().SetActive(false);
}

void StatueRuin::Configure(const Config& fields) {
    fields.Read("grayRockVFX", grayRockVFX);
    fields.Read("clipDestruction", clipDestruction);
}

void StatueRuin::OnCreate() {
    rockPos = &GetNode().Child("rockPos");
    smokeLst = GetNode().Child("smokeLst").FindAll<Skeleton>();
}

void StatueRuin::Chip(int bursts) const {
    const Vec2 point = rockPos->WorldPosition() + Vec2{UpTo(kChipSpread.x), UpTo(kChipSpread.y)};
    for (int i = 0; i < bursts; ++i) Spawn(grayRockVFX, point);
}

Routine StatueRuin::Explode() {
    SoundManager::Instance().PlaySfxOverride(clipDestruction);
    const Vec2 foot = GetNode().WorldPosition();
    // The limit is drawn again before each blast, yet the total stays between five and eight.
    for (int blast = 0; blast < CountBetween(kFewestBlasts, kMostBlasts); ++blast) {
        EffectManager::Instance().SpawnGoalExplosion(foot.x + UpTo(kBlastSpread), foot.y);
        co_await Seconds(Within(kBlastInterval));
        // Reached after the third blast and its pause.
        if (blast == kBlastBeforeSmoke) StartRoutine(Smoke());
    }
}

Routine StatueRuin::Smoke() {
    const auto puffs = static_cast<int>(smokeLst.size());
    // The minimum is lowered when there are fewer than four puffs; with none the loop does not
    // run.
    for (int i = 0; i < CountBetween(std::min(kFewestPuffs, puffs), puffs); ++i) {
        Node& puff = smokeLst[i]->GetNode();
        puff.position.x += Within(kPuffShift);
        puff.scale = {Within(kPuffScale), Within(kPuffScale)};
        smokeLst[i]->PlayOnce("animation");
        co_await Seconds(Within(kPuffInterval));
    }
}

}  // namespace game
