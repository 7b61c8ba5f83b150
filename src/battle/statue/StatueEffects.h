#pragma once

#include <string>
#include <vector>

#include "engine/anim/Skeleton.h"
#include "foundation/Prelude.h"

namespace game {

// The dome over a statue that cannot be hurt. Its node is inactive while it is hidden.
class StatueShield : public Component {
public:
    void OnUpdate() override;

    void Show() { GetNode().SetActive(true); }
    void Pulse();  // shows it fading out and in, also during a pause
    void Hide();

private:
    static constexpr int kFullAlpha = 255;

    bool pulsing_ = false;
    bool aDown = true;
    int firstAlpha = kFullAlpha;
};

// What is seen of a statue's suffering: chips of rock when it is hit, explosions and smoke when it falls.
// Template fields: "grayRockVFX", "clipDestruction". Its node has the children "rockPos" and "smokeLst".
class StatueRuin : public Component {
public:
    void Configure(const Config& fields) override;
    void OnCreate() override;

    void Chip(int bursts) const;
    void SpawnGoalExplosion() { StartRoutine(Explode()); }

private:
    Routine Explode();
    Routine Smoke();

    std::string grayRockVFX;
    std::string clipDestruction;
    Node* rockPos = nullptr;
    std::vector<Skeleton*> smokeLst;
};

}  // namespace game
