#pragma once

#include <memory>
#include <string>

namespace game {

class BaseArcher;
class EnemyControl;
class Goal;
class Miner;
class PlayerControl;
class Row;

// A look for a side's statue, and the bonus that comes with it. The battle calls the hooks as it sets that side up.
// A skin keeps nothing of a battle, so one object serves both sides and every battle.
class SkinStatueBase {
public:
    virtual ~SkinStatueBase() = default;

    int ID = 0;
    int goldPrice = 0;
    int shardPrice = 0;
    std::string skinName;  // for analytics
    int stat1 = 0;
    int stat2 = 0;
    std::string description;  // a text key; the text takes the two stats
    std::string statueName;   // a text key
    std::string skeletonSkinName;

    int SKINID() const { return ID; }
    const std::string& NAME() const { return skinName; }
    int GOLDPRICE() const { return goldPrice; }
    int SHARDPRICE() const { return shardPrice; }

    virtual void Initialize(const Row& row);
    virtual void UpdateGoal(Goal& /*goal*/) const {}
    virtual void UpdatePlayerControl(PlayerControl& /*control*/) const {}
    virtual void UpdateEnemyControl(EnemyControl& /*control*/) const {}
    virtual void UpdateMiner(Miner& /*miner*/) const {}
    virtual void UpdateBaseArcher(BaseArcher& /*archer*/) const {}
};

// The skin of the kind that the row's "#" names; null for any other number.
std::unique_ptr<SkinStatueBase> MakeSkinStatue(const Row& row);

// The skin that a side fights under: the player's own, a PvP opponent's, and null for any other enemy.
const SkinStatueBase* SkinStatueOf(bool isEnemy);

// The plain statue, for when the table has none.
std::unique_ptr<SkinStatueBase> MakeDefaultSkinStatue();

}  // namespace game
