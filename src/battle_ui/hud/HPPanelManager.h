#pragma once

#include <string_view>

#include "engine/ui/View.h"
#include "foundation/Prelude.h"

namespace game {

// In an endless battle, the health of the player's whole side against the enemy's.
class HPPanelManager : public View {
public:
    // Fills both bars and slides the panel in, below the banner ad if there is one.
    void Init();

    void UpdatePlayerHpScoreWhenSpawnUnit(float value);
    void UpdatePlayerHpScoreWhenGetHit(float value);

    void OnUpdate() override;

private:
    // A value that keeps between zero and a maximum.
    struct Gauge {
        float value = 0;
        float maximum = 0;

        void Set(float newValue);
        void Grow(float amount);
    };

    Routine Fill();
    void ShowPlayer() const { Show(PlayerHP, "PlayerHP", "tvPlayerStatueHP"); }
    void ShowEnemy() const { Show(EnemyHP, "EnemyHP", "tvEnemyHP"); }
    void Show(const Gauge& gauge, std::string_view bar, std::string_view label) const;

    Gauge PlayerHP;
    Gauge EnemyHP;
    bool isInited = false;
};

}  // namespace game
