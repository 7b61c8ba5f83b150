#pragma once

#include <string>

#include "battle_ui/rewards/GameReward.h"

namespace game {

// What a box may hold. Saved nowhere; the numbers name the kinds in analytics.
enum class TypeGift { Gem = 0, Coin = 1, PowerUp_Rank0 = 2, PowerUp_Rahk1 = 3 };

// The content of one daily gift box, as a roll of 0 to 99 and a draw from a booster list decide it.
struct DailyGiftContent {
    TypeGift typeGift = TypeGift::Coin;
    int number = 0;
    int idPower = 0;

    // `roll` is 0 to 99; `boosterDraw` is an index into the common list (0 to 11) or the rare one (0 to 5).
    static DailyGiftContent Of(int roll, int boosterDraw);

    // Rolls both at random.
    static DailyGiftContent Draw();

    GameReward Reward() const;

    // The caption over an opened box: the currency's or the booster's icon tag, then " X" and the amount.
    std::string Caption() const;
};

}  // namespace game
