/*
 * Turns rows of the statue table into statue skins and finds the one that counts for a side.
 * FromRow picks a class by the row's id, and Initialize then fills in its prices and stats. A
 * class overrides just the Update hooks it needs and feeds stat1 or stat2 into them, so what a
 * number in the table means depends on the class. The caller owns what FromRow returns, while Of
 * only lends a pointer.
 */
#include "progression/statues/SkinStatueBase.h"

#include "battle/army/PlayerControl.h"
#include "battle/enemy/EnemyControl.h"
#include "battle/statue/Goal.h"
#include "foundation/GlobalSetting.h"
#include "foundation/data/Table.h"
#include "online/pvp/PvpLevelData.h"
#include "progression/statues/SkinStatueManager.h"
#include "units/army/BaseArcher.h"
#include "units/army/Miner.h"

namespace game {
namespace {

// Overrides no hook, so it adds nothing to what the base does.
class Default final : public SkinStatueBase {};

class GoldenMiner final : public SkinStatueBase {
    void UpdateMiner(Miner& miner) override { miner.UpdateGoldBagSize(stat1); }
};

class GoldenArcher final : public SkinStatueBase {
    // Adds to the range in place, so a second call on the same archer would add stat1 again.
    void UpdateBaseArcher(BaseArcher& archer) override { archer.attackRange += static_cast<float>(stat1); }
};

class KingMidas final : public SkinStatueBase {
    void UpdatePlayerControl(PlayerControl& control) override { control.AddGold(static_cast<float>(stat1)); }
    void UpdateEnemyControl(EnemyControl& control) override { control.AddGold(static_cast<float>(stat1)); }
    void UpdateGoal(Goal& goal) override { goal.UpdateGoldBonus(stat2); }
};

class DeathKnight final : public SkinStatueBase {
    void UpdatePlayerControl(PlayerControl& control) override { control.UpdatePopulation(stat1); }
    void UpdateEnemyControl(EnemyControl& control) override { control.maxPopulation += stat1; }
};

class Shaman final : public SkinStatueBase {
    void UpdatePlayerControl(PlayerControl& control) override {
        // In endless mode the player's side gets no change to its starting miners; the enemy's
        // side has no such check.
        if (!GlobalSetting::Instance().CheckStatus(PLAYER_STATUS::PLAYING_ENDLESS)) control.UpdateStartMiner(stat1);
    }
    void UpdateEnemyControl(EnemyControl& control) override { control.UpdateStartMiner(stat1); }
};

template <class Kind>
std::unique_ptr<SkinStatueBase> Make(std::string_view skeletonSkinName, int textNumber) {
    auto skin = std::make_unique<Kind>();
    skin->skeletonSkinName = skeletonSkinName;
    // Number 3 gives the text keys statue_name_3 and statue_desc_3.
    skin->statueName = fmt::format("statue_name_{}", textNumber);
    skin->description = fmt::format("statue_desc_{}", textNumber);
    return skin;
}

std::unique_ptr<SkinStatueBase> MakeKind(int id) {
    switch (id) {
        case 1: return Make<Default>("tuong_main0", 0);
        case 2: return Make<GoldenMiner>("Miner", 1);
        case 4: return Make<GoldenArcher>("Archer3", 2);
        case 8: return Make<KingMidas>("tuong_main3", 3);
        case 9: return Make<DeathKnight>("Spearman5", 4);
        case 10: return Make<Shaman>("Giant5", 5);
        // The ids have gaps: 3, or 5 to 7, match no class, and a row with such an id, or with
        // none, yields null.
        default: return nullptr;
    }
}

}  // namespace

std::unique_ptr<SkinStatueBase> SkinStatueBase::FromRow(const Row& row) {
    std::unique_ptr<SkinStatueBase> skin = MakeKind(row.Int("#", 0));
    if (skin) skin->Initialize(row);
    return skin;
}

// Null for an enemy outside PvP, so the caller must check before using a hook.
SkinStatueBase* SkinStatueBase::Of(bool isEnemy) {
    if (!isEnemy) return &SkinStatueManager::Instance().CURRENTSKIN();
    if (!GlobalSetting::Instance().CheckMode(PLAY_MODE::PVP)) return nullptr;
    return PvpLevelData::Instance().GetOpponentSkinStatueBase();
}

void SkinStatueBase::Initialize(const Row& row) {
    // The id needs no default, as MakeKind has already matched it; a missing price or stat becomes
    // 0.
    ID = row.Int("#");
    goldPrice = row.Int("value_0", 0);
    shardPrice = row.Int("value_1", 0);
    stat1 = row.Int("value_2", 0);
    stat2 = row.Int("value_3", 0);
    skinName = row.Text("Statue");
}

}  // namespace game
