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

// A statue skin: a look for a side's statue, and a bonus that it gives through hooks which the battle calls.
// The base class is the plain statue, which gives none.
class SkinStatueBase {
public:
    static constexpr int kPlainId = 1;

    int ID = kPlainId;
    int goldPrice = 0;
    int shardPrice = 0;
    std::string skinName = "Default";  // for analytics
    int stat1 = 0;
    int stat2 = 0;
    std::string description = "statue_desc_0";  // a text key, filled with the two stats
    std::string statueName = "statue_name_0";   // a text key
    std::string skeletonSkinName = "tuong_main0";

    virtual ~SkinStatueBase() = default;

    // The skin that a row of the table describes; null when its "#" names no kind.
    static std::unique_ptr<SkinStatueBase> FromRow(const Row& row);

    // The skin that a side fights under: the player's own, a PvP opponent's, and null for any other enemy.
    static SkinStatueBase* Of(bool isEnemy);

    virtual void UpdateGoal(Goal& /*goal*/) {}
    virtual void UpdatePlayerControl(PlayerControl& /*control*/) {}
    virtual void UpdateEnemyControl(EnemyControl& /*control*/) {}
    virtual void UpdateMiner(Miner& /*miner*/) {}
    virtual void UpdateBaseArcher(BaseArcher& /*archer*/) {}

private:
    void Initialize(const Row& row);
};

}  // namespace game
