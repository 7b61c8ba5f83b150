/*
 * Decides what a daily gift box holds and turns it into a reward and an icon tag. Draw makes two
 * random numbers and passes them to Of, which holds the odds and gives the same content for the
 * same numbers.
 */
#include "shop/gifts/DailyGiftContent.h"

#include <array>

#include "battle_ui/powerups/PowerupData.h"

namespace game {
namespace {

// The bands must stand in rising order of `lastRoll`, since the first match wins. Of 100 rolls, 35
// give gold, 33 gems, 30 common boosters and 2 a rare one.
struct Band {
    int lastRoll;
    TypeGift kind;
    int amount;
};

// Rolls up to and including `lastRoll` give that band.
constexpr std::array kBands{
    Band{20, TypeGift::Coin, 1000},       Band{30, TypeGift::Coin, 2000},       Band{34, TypeGift::Coin, 4000},
    Band{54, TypeGift::Gem, 20},          Band{64, TypeGift::Gem, 30},          Band{67, TypeGift::Gem, 50},
    Band{87, TypeGift::PowerUp_Rank0, 1}, Band{97, TypeGift::PowerUp_Rank0, 2}, Band{99, TypeGift::PowerUp_Rahk1, 1},
};

// Arrows are the likeliest gift, and the giant's golden skin the rarest.
constexpr std::array kCommonBoosters{2, 3, 5, 5, 2, 8, 2, 2, 12, 13, 17, 18};
// An id listed more often is likelier: here each of the three has one chance in three, while in
// the common list 2 fills four places of twelve.
constexpr std::array kRareBoosters{8, 8, 14, 14, 19, 19};
constexpr int kLastRoll = 99;

constexpr char kGoldTag[] = "<sprite=0>";
constexpr char kGemTag[] = "<sprite=1>";

}  // namespace

DailyGiftContent DailyGiftContent::Of(int roll, int boosterDraw) {
    // A roll above 99 matches no band and keeps the last one. A roll of 60 passes 54 and stops at
    // 64, which gives 30 gems.
    const Band* band = &kBands.back();
    for (const Band& candidate : kBands) {
        if (roll <= candidate.lastRoll) {
            band = &candidate;
            break;
        }
    }
    DailyGiftContent content{band->kind, band->amount, 0};
    if (band->kind == TypeGift::PowerUp_Rank0) {
        // The remainder keeps the index inside the list: a draw of 13 becomes 1.
        content.idPower = kCommonBoosters.at(static_cast<size_t>(boosterDraw) % kCommonBoosters.size());
    } else if (band->kind == TypeGift::PowerUp_Rahk1) {
        content.idPower = kRareBoosters.at(static_cast<size_t>(boosterDraw) % kRareBoosters.size());
    }
    return content;
}

DailyGiftContent DailyGiftContent::Draw() {
    const int roll = RandomInt(0, kLastRoll + 1);
    // The two lists differ in length, so the kind must be known before the draw's range can be
    // set; the draw of 0 does not affect it.
    const bool rare = Of(roll, 0).typeGift == TypeGift::PowerUp_Rahk1;
    const int lists = static_cast<int>(rare ? kRareBoosters.size() : kCommonBoosters.size());
    return Of(roll, RandomInt(0, lists));
}

GameReward DailyGiftContent::Reward() const {
    switch (typeGift) {
        case TypeGift::Gem: return GameReward::Gem(number);
        case TypeGift::Coin: return GameReward::Gold(number);
        case TypeGift::PowerUp_Rank0:
        case TypeGift::PowerUp_Rahk1: return {REWARDTYPE::BOOSTER, idPower, number};
    }
    return {};
}

std::string DailyGiftContent::Icon() const {
    if (typeGift == TypeGift::Gem) return kGemTag;
    if (typeGift == TypeGift::Coin) return kGoldTag;
    // The booster's own picture: the table's tags index a sprite set that only the battle's labels carry.
    return "<sprite=" + PowerupData::GetThumbnail(idPower) + ">";
}

}  // namespace game
