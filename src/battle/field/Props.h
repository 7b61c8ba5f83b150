#pragma once

#include "battle/field/ObjectBase.h"

namespace game {

// The stakes before a base. They point at the other side, and stop nobody.
class Barricade : public ObjectBase {
public:
    void OnStart() override;
    void ResetScale() override;
};

// The gate that summoned troops step out of. It closes on real time, so a pause does not hold it open.
class Portal : public Component {
public:
    void OnEnable() override;
    void SetSpeed(float timeScale);
};

// The tower from which the player's statue archers shoot in an endless battle. Its parts are inactive otherwise.
class CampaignTower : public Component {
public:
    void OnStart() override;
};

}  // namespace game
