/*
 * Turns the words for talent effects into enumeration values, and an effect into the one that
 * holds for minions.
 */
#include "battle/stats/TalentEffect.h"

#include <algorithm>
#include <array>

#include "engine/core/Text.h"

namespace game {

std::optional<TalentEffect> ParseTalentEffect(std::string_view word) {
    // In the order of the enumeration.
    static constexpr std::array<std::string_view, 15> kWords{"none",
                                                             "price",
                                                             "hp",
                                                             "atk",
                                                             "atkspeed",
                                                             "movespeed",
                                                             "startamount",
                                                             "extraminion",
                                                             "extrabonusgold",
                                                             "receiveddamage",
                                                             "minionatk",
                                                             "minionatkspeed",
                                                             "minionmovespeed",
                                                             "minionhp",
                                                             "minionreceiveddamage"};

    // The word is lowered first, so its case does not matter, but otherwise it has to match in
    // full. An unknown word gives an empty result, while "none" is a match like the others.
    const auto found = std::ranges::find(kWords, engine::ToLower(word));
    if (found == kWords.end()) return {};
    // The position in the list becomes the value: "atk" stands at 3 and gives the enumerator with
    // value 3. A word added or moved on one side alone would shift the meaning of those after it.
    return static_cast<TalentEffect>(found - kWords.begin());
}

TalentEffect GetMinionTalentEffect(TalentEffect effect) {
    using enum TalentEffect;
    switch (effect) {
        case HP: return MINIONHP;
        case ATK: return MINIONATK;
        case ATKSPEED: return MINIONATKSPEED;
        case MOVEMENTSPEED: return MINIONMOVEMENTSPEED;
        case DAMAGERECEIVED: return MINIONDAMAGERECEIVED;
        // Effects without a minion form pass unchanged, and so do the minion effects themselves,
        // so a second conversion alters nothing.
        default: return effect;
    }
}

}  // namespace game
