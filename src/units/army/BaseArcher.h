#pragma once

#include "units/missiles/Bow.h"

namespace game {

// A guard of the statue. He waits behind it, steps out to shoot while an enemy is in range, and takes no orders.
// He is in no army list, so nothing ever strikes him.
class BaseArcher : public UnitBase {
public:
    static constexpr float BACK_X = 23;
    static constexpr float FRONT_X = 20.75f;
    static constexpr float OFFSET_X = 0.2f;  // how much nearer the middle he stands for each unit of depth

    void Configure(const Config& fields) override;
    void Spawn(const SpawnArgs& args) override;
    void UpdateUnitBehaviour() override;
    void PlayIdleAnimation() override;
    void PlayMoveAnimation() override;
    void OnActionEvent(std::string_view event) override;
    UnitBase* FindSuitableEnemy() override;
    void MultiplyATKDamage(int multiplier, float duration) override;

private:
    bool WalkToPost(float distanceFromMiddle);
    void StepToFront();
    void StepToBack();
    void DrawBow();

    Bow bow_;
    bool canMultiplyDamage = true;
    Task crtMutiplyDamage;
};

}  // namespace game
