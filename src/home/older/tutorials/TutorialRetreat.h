#pragma once

#include "home/older/tutorials/OlderTutorial.h"

namespace game {

// The retreat lesson of the earlier landscape screen. It never begins by itself: its first step and its listener wait
// for a caller that the battle no longer has.
class TutorialRetreat : public OlderTutorial {
public:
    static constexpr float kEnemyHoldSeconds = 3;

    void OnCreate() override;

    void Step1();
    void HandelOnClickStep1();
    void HandleEnemyHit();
    void SuportEnemyhit();
    void HandelOnClickStep2();

protected:
    void Begin() override {}

private:
    void ShowPanel(int step) const;

    Task hold_;
};

}  // namespace game
