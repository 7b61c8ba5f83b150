#pragma once

#include "units/base/UnitBase.h"

namespace game {

class GoldPile;

enum class MinerSubState { APPROACH, QUEUE, MINE, DROPOFF };

// Walks to a gold pile, waits his turn, fills his bag, carries it home and starts again. He never fights.
class Miner : public UnitBase {
public:
    float mineSpeed = 20;  // gold a second
    float maxGold = 100;
    MinerSubState substate = MinerSubState::APPROACH;

    void Configure(const Config& fields) override;
    void Spawn(const SpawnArgs& args) override;
    void UpdateUnitBehaviour() override;
    void Kill(UnitBase* source, bool knock, bool withDivinePunishment) override;
    void PlayMoveAnimation() override;
    void PlayActionAnimation() override;
    void OnActionEvent(std::string_view event) override;
    void MultiplyAttackSpeed() override;

    GoldPile* FindBestGoldPile() const;
    void DropGold();
    void UpdateGoldBagSize(int value) { maxGold += static_cast<float>(value); }

private:
    void UpdateAnimationSpeed();
    void Approach();
    void Mine();
    void CarryHome();
    void Flee();
    void LeavePile();

    Names mineClips;
    Names dropClips;
    std::string mineEffect_;
    Vec2 pickPoint_{0};  // where his pick lands
    Handle<GoldPile> targetGoldPile;
    float _goldHolding = 0;
    float miningAnimatonTimeScale = 1;
    float unladenSpeed_ = 0;
    float skill_ = 1;  // what the mining technology makes of his rate
};

}  // namespace game
