#pragma once

#include <string>

#include "battle_ui/rewards/GameReward.h"

namespace game {

// What a daily gift box may hold: gems, gold, or a common or a rare booster.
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

    // The currency's or the booster's icon tag.
    std::string Icon() const;

    // The caption over an opened box: the icon tag, then " X" and the amount.
    std::string Caption() const { return Icon() + " X" + std::to_string(number); }
};

}  // namespace game
