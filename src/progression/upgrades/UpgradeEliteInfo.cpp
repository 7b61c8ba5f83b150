/*
 * Lists the statue's and its archers' stats with a preview of the gain on each button, and raises
 * the statue's level by one on a tap. Each raise is stored first and then shown by drawing the
 * whole panel again.
 */
#include "progression/upgrades/UpgradeEliteInfo.h"

#include "battle/stats/CharacterData.h"
#include "progression/upgrades/UnitUpgrade.h"

namespace game {

void UpgradeEliteInfo::OnCreate() {
    OnTap("tvHPUpgrade", [this] { RaiseLevel(false); });
    OnTap("tvGoldUpgrade", [this] { RaiseLevel(false); });
    OnTap("tvArcherUpgrade", [this] { RaiseLevel(true); });
}

void UpgradeEliteInfo::ShowEliteInfo() {
    const Statue& statue = CharacterData::Instance().Statue();
    const Character& archer = CharacterData::Instance().GetData(UnitType::BASE_ARCHER);
    // The previewed gain is the present value divided by the level plus five: at level 5, 1000 HP
    // shows + 100. The five also keeps the divisor above zero at level 0.
    const int steps = UnitUpgrade::Instance().StatueLevels() + 5;

    SetText("tvEliteStat", fmt::format("HP: {}\nGold Per Sec: {}\nStatue's Archer ATK: {:.7g}\n"
                                       "Statue's Archer ATK Speed: {:.7g}\nStatue's Archer Move Speed: {:.7g}",
                                       statue.HP(), statue.GoldPerSec(), archer.FINALDAMAGE(),
                                       archer.FINALATTACKSPEED(), archer.FINALMOVESPEED()));
    SetText("tvHPUpgrade", fmt::format("HP: {} + {}", statue.HP(), statue.HP() / steps));
    SetText("tvGoldUpgrade", fmt::format("Gold Per Sec: {} + {}", statue.GoldPerSec(), statue.GoldPerSec() / steps));
    SetText("tvArcherUpgrade", fmt::format("ATK: {:.7g} + {:.1f}\nATK Speed: {:.7g}\nMove Speed: {:.7g}",
                                           archer.FINALDAMAGE(), archer.FINALDAMAGE() / static_cast<float>(steps),
                                           archer.FINALATTACKSPEED(), archer.FINALMOVESPEED()));
    Show();
}

void UpgradeEliteInfo::RaiseLevel(bool withArchers) {
    UnitUpgrade& store = UnitUpgrade::Instance();
    store.SetStatueLevels(store.StatueLevels() + 1);
    // StatueLevels already returns the raised level here, so the archers are given the same one.
    if (withArchers) store.SetLevel(UnitType::BASE_ARCHER, store.StatueLevels());
    ShowEliteInfo();
}

}  // namespace game
