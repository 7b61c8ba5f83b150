#include "battle/stats/CharacterData.h"
#include "units/Arena.h"

namespace game {
namespace {

constexpr std::array kFighters{UnitType::SWORD, UnitType::ARCHER, UnitType::SPEAR, UnitType::MAGE, UnitType::GIANT};
constexpr int kPurse = 5200;           // four giants' worth
constexpr double kLongestFight = 300;  // seconds

// Two armies of one kind each, bought with the same gold, meet in the middle of a quiet field.
class MatchUps : public Arena {
protected:
    // True when the player's `ours` are left standing against the enemy's `theirs`.
    bool Beats(UnitType ours, UnitType theirs) {
        Fight();
        Muster(ours, kPlayer);
        Muster(theirs, kEnemy);
        PlayerSide().SetGlobalOrderAttack(false);
        EnemySide().SetGlobalOrder(GlobalOrder::ATTACK);
        Until([] { return Fighters(kPlayer) == 0 || Fighters(kEnemy) == 0; }, kLongestFight);
        return Fighters(kPlayer) > 0;
    }

private:
    static void Muster(UnitType kind, bool isEnemy) {
        const int count = kPurse / CharacterData::Instance().GetData(kind).FINALPRICE();
        for (int i = 0; i < count; ++i) {
            Place(kind, isEnemy, isEnemy ? 4 : -4, 2 + static_cast<float>(i % 5));
        }
    }

    static int Fighters(bool isEnemy) {
        return static_cast<int>(std::ranges::count_if(Game().UnitsOf(isEnemy), [](const UnitBase* unit) {
            return unit->live && unit->type != UnitType::GOAL && unit->type != UnitType::MINION;
        }));
    }
};

// No kind wins everything for its gold: each has its prey and its bane.
TEST_F(MatchUps, EachKindBeatsAnotherAndLosesToAnotherForTheSameGold) {
    std::map<UnitType, std::vector<std::string>> beats, losesTo;
    for (const UnitType ours : kFighters) {
        for (const UnitType theirs : kFighters) {
            if (ours == theirs) continue;
            (Beats(ours, theirs) ? beats : losesTo)[ours].emplace_back(EnumName(theirs));
        }
    }
    for (const UnitType kind : kFighters) {
        SCOPED_TRACE(fmt::format("{} beats [{}] and loses to [{}]", EnumName(kind), fmt::join(beats[kind], ", "),
                                 fmt::join(losesTo[kind], ", ")));
        EXPECT_FALSE(beats[kind].empty());
        EXPECT_FALSE(losesTo[kind].empty());
    }
}

}  // namespace
}  // namespace game
