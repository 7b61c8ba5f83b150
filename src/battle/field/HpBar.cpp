/*
 * Shows health as the fill of a bar and hides it three seconds after the last change. Init sets
 * the maximum and must come before SetHP, which does nothing on an inactive bar. SetHP restarts
 * the countdown that OnUpdate runs down, while Hit and SetZombieBar share one flash task for the
 * colour.
 */
#include "battle/field/HpBar.h"

namespace game {

namespace {
constexpr float kShowSeconds = 3;
constexpr float kFlashSeconds = 0.5f;
constexpr Vec2 kZombieGrowth{0.3f, 0.25f};
}  // namespace

void HpBar::Configure(const Config& fields) {
    fields.ReadOptional("alwaysShow", alwaysShow);
    fields.ReadOptional("reading", isReading);
}

void HpBar::OnCreate() {
    bg = &GetNode().Child<SpriteRenderer>("bg");
    bar = &GetNode().Child<SpriteRenderer>("bar");
    bg->reading = isReading;
}

void HpBar::OnUpdate() {
    if (!isActive || timeShow <= 0) return;
    timeShow -= DeltaTime();
    if (timeShow <= 0) HideHpBar();
}

void HpBar::Init(bool isPlayer, float max, Color cl, bool ignoreScale) {
    if (!ignoreScale) GetNode().scale = {isPlayer ? 1 : -1, 1};
    maxHP = curentHP = max;
    flash_.Stop();
    bar->fill = 1;
    bar->color = cl;
    bg->GetNode().SetActive(alwaysShow);
    isActive = true;
}

void HpBar::SetHP(float value) {
    if (!isActive) return;
    // Zero empties and hides the bar but leaves it active, so a later heal can show it again.
    isActive = value >= 0;
    curentHP = isActive ? value : -1;
    // With a maximum of 200, a value of 50 fills 0.25, and 250 is held at 1.
    bar->fill = value > 0 ? std::min(value / maxHP, 1.0f) : 0;
    if (value <= 0) return HideHpBar();
    bg->GetNode().SetActive(true);
    timeShow = kShowSeconds;
}

void HpBar::HideHpBar() {
    bg->GetNode().SetActive(alwaysShow);
}

bool HpBar::IsShown() const {
    return bg->IsActive();
}

void HpBar::Hit(Color color) {
    // A flash still running would go on painting its own colour over the new one.
    flash_.Stop();
    bar->color = color;
    flash_ = Tween(*this, kFlashSeconds).Value(0, 1, [this, color](float t) { bar->color = Mix(color, Color{}, t); });
}

// An enemy's bar is mirrored, and must grow too.
void HpBar::SetZombieBar() {
    Vec2& size = GetNode().scale;
    size += glm::sign(size) * kZombieGrowth;
    flash_.Stop();
    bar->color = Color{};
}

}  // namespace game
