#pragma once

#include <string>
#include <vector>

#include "battle_ui/effects/StatusOrder.h"
#include "foundation/Singleton.h"

namespace game {

class UnitBase;

// Puts the short-lived effects on the battlefield, all from the pool. Places are the world's, as they are drawn.
// What a call returns, its caller gives back to the pool; everything else goes back by itself.
class EffectManager : public SingletonComponent<EffectManager> {
public:
    Color hitColor;
    Color healColor;

    void Configure(const Config& fields) override;

    StatusOrder& SpawnPoisonEffect(UnitBase& unit) { return SpawnStatusAura(poison, unit); }
    StatusOrder& SpawnIgniteEffect(UnitBase& unit) { return SpawnStatusAura(ignite, unit); }
    StatusOrder& SpawnBoosterEffect(UnitBase& unit, int kind);
    Node& EnableIcon(Node& parent, int order);

    void SpawnStunEffect(UnitBase& unit, Renderer* renderer);
    void SpawnHealEffect(const Node& at, Node* parent = nullptr);
    void SpawnPlusGold(float x, float y, int value);
    void SpawnHitEffect(float x, float y, float damage, Color color, float rise);
    void SpawnBloodUnit(float x, float y);
    void SpawnGoalExplosion(float x, float y);
    void SpawnStorm(float x, float y);
    void SpawnDivinePunishment(float x, float y, int order);
    void SpawnFreezeEnemy(float x, float y, Node& parent, int order, float duration);
    void SpawnFreezePlayer(float x, float y, Node& parent, int order, float duration);
    void SpawnCrack(UnitBase& unit, float offset, float delay);

    // Five coins fly to the battle screen's widget "iconGold", and the last one pays the player `value`.
    void SpawnCoinUseInGame(float x, float y, int value);

private:
    StatusOrder& SpawnStatusAura(const std::string& aura, UnitBase& unit);

    // Templates, but for `item`, which is a layout.
    std::vector<std::string> boosters;
    std::string poison, stun, ignite, heal, divinePunishment, storm, freezeEnemy, freezePlayer;
    std::string smallBlood, plusGold, goalExplosion, icon, item, hitEffect, crack;
};

}  // namespace game
