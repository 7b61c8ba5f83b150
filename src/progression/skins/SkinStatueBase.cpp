/*
 * Defines the statue skins and the bonus each one gives to a side. MakeSkinStatue picks a class by
 * the row's number, and Make fills it with prices, stats and text keys. In battle, SkinStatueOf
 * finds a side's skin, whose overridden hooks apply stat1 and stat2; hooks left alone do nothing.
 */
#include "progression/skins/SkinStatueBase.h"

#include "battle/army/PlayerControl.h"
#include "battle/enemy/EnemyControl.h"
#include "battle/statue/Goal.h"
#include "foundation/GlobalSetting.h"
#include "foundation/data/Table.h"
#include "online/pvp/PvpLevelData.h"
#include "progression/skins/SkinStatueManager.h"
#include "units/army/BaseArcher.h"
#include "units/army/Miner.h"

namespace game {
namespace {

// Overrides no hook, so this statue changes only the look.
class Default : public SkinStatueBase {};

class GoldenMiner : public SkinStatueBase {
public:
    void UpdateMiner(Miner& miner) const override { miner.UpdateGoldBagSize(stat1); }
};

class GoldenArcher : public SkinStatueBase {
public:
    void UpdateBaseArcher(BaseArcher& archer) const override { archer.attackRange += static_cast<float>(stat1); }
};

class KingMidas : public SkinStatueBase {
public:
    void UpdatePlayerControl(PlayerControl& control) const override { control.AddGold(static_cast<float>(stat1)); }
    void UpdateEnemyControl(EnemyControl& control) const override { control.AddGold(static_cast<float>(stat1)); }
    // The second stat goes to the statue itself, while the first is gold for whichever side wears
    // the skin.
    void UpdateGoal(Goal& goal) const override { goal.UpdateGoldBonus(stat2); }
};

class DeathKnight : public SkinStatueBase {
public:
    void UpdatePlayerControl(PlayerControl& control) const override { control.UpdatePopulation(stat1); }
    // The enemy's limit is raised directly, while the player's goes through UpdatePopulation.
    void UpdateEnemyControl(EnemyControl& control) const override { control.maxPopulation += stat1; }
};

class Shaman : public SkinStatueBase {
public:
    void UpdatePlayerControl(PlayerControl& control) const override {
        // In endless play the player gets no extra starting miners; the enemy's hook has no such
        // condition.
        if (!GlobalSetting::Instance().CheckStatus(PLAYER_STATUS::PLAYING_ENDLESS)) control.UpdateStartMiner(stat1);
    }
    void UpdateEnemyControl(EnemyControl& control) const override { control.UpdateStartMiner(stat1); }
};

// The figure and the text number come from the caller, because the row holds neither.
template <class Kind>
std::unique_ptr<SkinStatueBase> Make(const Row& row, const char* figure, int textNumber) {
    auto skin = std::make_unique<Kind>();
    skin->Initialize(row);
    skin->skeletonSkinName = figure;
    skin->statueName = fmt::format("statue_name_{}", textNumber);
    skin->description = fmt::format("statue_desc_{}", textNumber);
    return skin;
}

}  // namespace

void SkinStatueBase::Initialize(const Row& row) {
    // The numbered columns have fixed meanings: value_0 and value_1 are the prices in gold and
    // shards, value_2 and value_3 the two stats. Missing cells count as 0.
    ID = row.Int("#", 0);
    goldPrice = row.Int("value_0", 0);
    shardPrice = row.Int("value_1", 0);
    stat1 = row.Int("value_2", 0);
    stat2 = row.Int("value_3", 0);
    skinName = row.Text("Statue");
}

std::unique_ptr<SkinStatueBase> MakeSkinStatue(const Row& row) {
    // Row numbers have gaps and differ from text numbers: row 8 makes KingMidas with statue_name_3
    // and statue_desc_3.
    switch (row.Int("#", 0)) {
        case 1: return Make<Default>(row, "tuong_main0", 0);
        case 2: return Make<GoldenMiner>(row, "Miner", 1);
        case 4: return Make<GoldenArcher>(row, "Archer3", 2);
        case 8: return Make<KingMidas>(row, "tuong_main3", 3);
        case 9: return Make<DeathKnight>(row, "Spearman5", 4);
        case 10: return Make<Shaman>(row, "Giant5", 5);
        default: return nullptr;
    }
}

std::unique_ptr<SkinStatueBase> MakeDefaultSkinStatue() {
    // The row has no value cells, so both prices and both stats come out as 0.
    return MakeSkinStatue(Row(Row::Cells{{"#", "1"}, {"Statue", "Default"}}));
}

// The pointer is borrowed and must not be deleted. Callers have to check it, as an enemy outside
// PvP has no statue skin.
const SkinStatueBase* SkinStatueOf(bool isEnemy) {
    if (!isEnemy) return &SkinStatueManager::Instance().currentSkinStatue();
    if (!GlobalSetting::Instance().CheckMode(PLAY_MODE::PVP)) return nullptr;
    return PvpLevelData::Instance().GetOpponentSkinStatueBase();
}

}  // namespace game
