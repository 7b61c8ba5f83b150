#pragma once

#include <string>

#include "battle_ui/rewards/GameReward.h"
#include "engine/ui/View.h"
#include "foundation/Prelude.h"

namespace game {

// A shop entry that trades gems for a bundle of gold.
class GoldPackShop : public View {
public:
    GameReward reward;
    int gemPrice = 0;
    std::string eventName;

    void Init(const Config& entry);
    void OnBuyClick() const;

    void OnCreate() override;
};

}  // namespace game
