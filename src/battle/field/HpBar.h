#pragma once

#include "engine/render/SpriteRenderer.h"
#include "foundation/Prelude.h"

namespace game {

// The health bar over a unit or statue: the template "field/HpBar". It shows for a while after each change.
// Template fields: "alwaysShow", and "reading" for a bar that the battle's interface must leave in sight.
class HpBar : public Component {
public:
    static constexpr Color kPlayerColor{0.42f, 0.82f, 0.33f, 1};  // the green and the red of the two sides
    static constexpr Color kEnemyColor{0.93f, 0.29f, 0.24f, 1};

    void Configure(const Config& fields) override;
    void OnCreate() override;
    void OnUpdate() override;

    // Fills the bar and arms it. Unless `ignoreScale`, an enemy's bar is mirrored and drains from the other end.
    void Init(bool isPlayer, float max, Color cl, bool ignoreScale = false);

    // A negative value switches the bar off until the next Init.
    float HP() const { return curentHP; }
    void SetHP(float value);

    void HideHpBar();
    bool IsShown() const;

    // Paints the bar in `color`, from which it fades to white.
    void Hit(Color color);
    void SetZombieBar();

private:
    SpriteRenderer* bg = nullptr;
    SpriteRenderer* bar = nullptr;
    bool alwaysShow = false;
    bool isReading = false;
    float maxHP = 1;
    float curentHP = 1;
    bool isActive = false;
    float timeShow = 0;
    Task flash_;
};

}  // namespace game
