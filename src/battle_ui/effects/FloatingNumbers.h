#pragma once

#include "engine/render/TextRenderer.h"
#include "foundation/Prelude.h"

namespace game {

// A pooled number, the child "label", that rises while it fades in, and rises on while it fades out.
class FloatingNumber : public Component {
public:
    void OnCreate() override;

protected:
    struct Leg {
        float rise;
        float seconds;
    };

    void Rise(Leg in, Leg out);

    TextRenderer* label_ = nullptr;

private:
    Vec2 home_{0};
};

// The damage of a blow, or an amount that was healed.
class HitValueEffect : public FloatingNumber {
public:
    void OnEnable() override;
    void SetText(float damage, Color color);
};

// The gold that a miner has brought in.
class PlusGoldEffect : public FloatingNumber {
public:
    void OnEnable() override;
    void SetText(int value);
};

}  // namespace game
