/*
 * Spawns the effects seen in battle from template names read in Configure. Callers give a unit, a
 * node or a point; the helpers above the class methods handle what several effects share, such as
 * riding on a parent or varying a strike. Some effects stay in the place where they began, others
 * are children of a unit's node and move with it. Stun and heal effects are given their end here,
 * while auras and icons are returned to the caller.
 */
#include "battle_ui/effects/EffectManager.h"

#include "battle_ui/effects/FloatingNumbers.h"
#include "battle_ui/effects/SkeletalEffects.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/layout/Layouts.h"
#include "foundation/effects/Item.h"
#include "units/base/UnitBase.h"

namespace game {
namespace {

constexpr Vec2 kChestHeight{0, 0.6f};
constexpr Vec2 kBloodHeight{0, 0.75f};
constexpr Vec2 kBoosterDrop{0, -0.4f};
constexpr float kCrackDrop = 0.1f;
constexpr float kLargeAuraScale = 1.2f;
constexpr float kStunSeconds = 1;
constexpr float kHealSeconds = 2;
constexpr int kIconOrdersAbove = 2;

// A shell is drawn for a soldier, who has this scale, and grows with a larger figure up to a giant's size.
constexpr float kSoldierScale = 0.24f;
constexpr float kLargestShell = 2;

constexpr int kCoins = 5;
constexpr float kSecondsPerCoin = 0.25f;

float Vary(float low, float high) {
    return World::Current().cosmetic.Float(low, high);
}

// Giants and bosses get auras a fifth larger than other units.
float AuraScale(const UnitBase& unit) {
    return unit.type == UnitType::GIANT || unit.IsBossType() ? kLargeAuraScale : 1;
}

// A copy that rides on `parent`, with its template's size on the field.
Node& SpawnOn(Node& parent, const std::string& name, Vec2 worldPosition) {
    Node& node = Spawn(name, Vec2{0}, &parent);
    node.SetWorldPosition(worldPosition);
    // Just after spawning, node.scale is still the template's. Setting it as a field scale keeps
    // the parent's own scale from changing the size seen.
    SetFieldScale(node, node.scale);
    return node;
}

Skeleton& SpawnStrike(const std::string& name, Vec2 position, float slowest, float fastest) {
    Node& node = Spawn(name, position);
    // Size and playing speed vary separately, so strikes that fall together do not look alike.
    node.scale *= Vary(0.8f, 1.2f);
    auto& skeleton = node.Get<Skeleton>();
    skeleton.rate = Vary(slowest, fastest);
    return skeleton;
}

void SpawnShell(const std::string& name, Vec2 position, Node& parent, int order, float duration) {
    Node& shell = SpawnOn(parent, name, position);
    // Measured on the y axis, whose length does not change when a figure is mirrored in x. A scale
    // of 0.24 gives 1, 0.36 gives 1.5, and 0.6 would give 2.5 but is held at 2; smaller figures
    // keep 1.
    shell.scale *= std::clamp(glm::length(parent.WorldTransform().yAxis) / kSoldierScale, 1.0f, kLargestShell);
    shell.Get<FreezeEffect>().SetEffect(order, duration);
}

}  // namespace

void EffectManager::Configure(const Config& fields) {
    fields.Read("boosters", boosters);
    fields.Read("poison", poison);
    fields.Read("stun", stun);
    fields.Read("ignite", ignite);
    fields.Read("heal", heal);
    fields.Read("divinePunishment", divinePunishment);
    fields.Read("storm", storm);
    fields.Read("freezeEnemy", freezeEnemy);
    fields.Read("freezePlayer", freezePlayer);
    fields.Read("smallBlood", smallBlood);
    fields.Read("plusGold", plusGold);
    fields.Read("goalExplosion", goalExplosion);
    fields.Read("icon", icon);
    fields.Read("item", item);
    fields.Read("hitEffect", hitEffect);
    fields.Read("hitColor", hitColor);
    fields.Read("healColor", healColor);
    fields.Read("crack", crack);
}

// The aura is a child of the body pivot and so moves with the unit. No end is set here: the
// returned effect lets the caller deal with it.
StatusOrder& EffectManager::SpawnStatusAura(const std::string& aura, UnitBase& unit) {
    auto& effect = Spawn<StatusOrder>(aura, Vec2{0}, unit.bodyPivot);
    effect.Set(unit.rdr, AuraScale(unit), true);
    return effect;
}

StatusOrder& EffectManager::SpawnBoosterEffect(UnitBase& unit, int kind) {
    Node& body = *unit.bodyPivot;
    // `kind` is an index into the configured boosters; one outside the list throws.
    return SpawnOn(body, boosters.at(kind), body.WorldPosition() + kBoosterDrop).Get<StatusOrder>();
}

Node& EffectManager::EnableIcon(Node& parent, int order) {
    Node& shown = SpawnOn(parent, icon, parent.WorldPosition());
    shown.Get<Renderer>().sortingOrder = order + kIconOrdersAbove;
    return shown;
}

void EffectManager::SpawnStunEffect(UnitBase& unit, Renderer* renderer) {
    // Placed in the world and not below the unit, so it stays put for its one second even if the
    // unit moves.
    auto& effect = Spawn<StatusOrder>(stun, unit.GetNode().WorldPosition() + kChestHeight);
    effect.Set(renderer, AuraScale(unit), false);
    Despawn(effect.GetNode(), kStunSeconds);
}

void EffectManager::SpawnHealEffect(const Node& at, Node* parent) {
    // Without a parent the effect hangs on the scene and stays where `at` was; with one it travels
    // along.
    Despawn(SpawnOn(parent ? *parent : World::Current().Scene(), heal, at.WorldPosition() + kChestHeight),
            kHealSeconds);
}

void EffectManager::SpawnPlusGold(float x, float y, int value) {
    Spawn<PlusGoldEffect>(plusGold, {x, y}).SetText(value);
}

void EffectManager::SpawnHitEffect(float x, float y, float damage, Color color, float rise) {
    // A blow of exactly zero shows no number.
    if (damage != 0) Spawn<HitValueEffect>(hitEffect, {x, y + rise}).SetText(damage, color);
}

void EffectManager::SpawnBloodUnit(float x, float y) {
    Spawn(smallBlood, Vec2{x, y} + kBloodHeight);
}

void EffectManager::SpawnGoalExplosion(float x, float y) {
    Spawn(goalExplosion, {x, y});
}

void EffectManager::SpawnStorm(float x, float y) {
    SpawnStrike(storm, {x, y}, 1.2f, 1.5f);
}

void EffectManager::SpawnDivinePunishment(float x, float y, int order) {
    // One order below the one given, so the strike is drawn just behind whatever has that order.
    SpawnStrike(divinePunishment, {x, y}, 0.8f, 1.2f).sortingOrder = order - 1;
}

void EffectManager::SpawnFreezeEnemy(float x, float y, Node& parent, int order, float duration) {
    SpawnShell(freezeEnemy, {x, y}, parent, order, duration);
}

void EffectManager::SpawnFreezePlayer(float x, float y, Node& parent, int order, float duration) {
    SpawnShell(freezePlayer, {x, y}, parent, order, duration);
}

void EffectManager::SpawnCrack(UnitBase& unit, float offset, float delay) {
    // The foot position is taken now, so the crack appears where the blow was begun even if the
    // unit has moved since. The unit itself is held through a handle, because it may be gone when
    // the delay ends; then nothing is spawned.
    Delay(delay, [this, striker = Handle(unit), foot = unit.GetNode().WorldPosition(), offset] {
        if (!striker) return;
        // Read after the delay, so the side is the one the unit faces by then. An offset of 0.5
        // lands at foot.x + 0.5, or at foot.x - 0.5 for a mirrored unit.
        const float facing = striker->GetNode().scale.x > 0 ? 1.0f : -1.0f;
        auto& effect = Spawn<StatusOrder>(crack, foot + Vec2{offset * facing, -kCrackDrop});
        effect.Set(striker->rdr, 1, false);
        effect.DespawnWithParticleLifeTime();
    });
}

void EffectManager::SpawnCoinUseInGame(float x, float y, int value) {
    // The scene needs a child "iconGold" with a Canvas somewhere above it; the coins are laid out
    // on that canvas, so the start is converted from the field to canvas coordinates.
    Node& iconGold = World::Current().Scene().Child("iconGold");
    Node& canvas = iconGold.FindAbove<Canvas>()->GetNode();
    const Vec2 start = WorldToCanvas({x, y});
    for (int i = 1; i <= kCoins; ++i) {
        Node& node = InstantiateLayout(item, &canvas);
        node.Get<Widget>().SetCanvasPosition(start);
        auto& coin = node.Get<Item>();
        coin.flag = iconGold;
        coin.type = Item::TypeItem::CoinInGametoTrainUnit;
        // The coins start together but last 0.25, 0.5 and so on up to 1.25 seconds, which strings
        // them out.
        coin.duration = kSecondsPerCoin * static_cast<float>(i);
        coin.lastItem = i == kCoins;
        coin.SetThumbnail();
        // Comes last, after the fields of the coin are filled in. Every coin receives the full
        // value, and only the fifth is marked as lastItem.
        coin.HandleAction(value);
    }
}

}  // namespace game
