#include "progression/statues/SkinStatueBase.h"

#include "foundation/data/Table.h"

namespace game {
namespace {

class Default final : public SkinStatueBase {};
class GoldenMiner final : public SkinStatueBase {};
class GoldenArcher final : public SkinStatueBase {};
class KingMidas final : public SkinStatueBase {};
class DeathKnight final : public SkinStatueBase {};
class Shaman final : public SkinStatueBase {};

template <class Kind>
std::unique_ptr<SkinStatueBase> Make(std::string_view skeletonSkinName, int textNumber) {
    auto skin = std::make_unique<Kind>();
    skin->skeletonSkinName = skeletonSkinName;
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
        default: return nullptr;
    }
}

}  // namespace

std::unique_ptr<SkinStatueBase> SkinStatueBase::FromRow(const Row& row) {
    std::unique_ptr<SkinStatueBase> skin = MakeKind(row.Int("#", 0));
    if (skin) skin->Initialize(row);
    return skin;
}

void SkinStatueBase::Initialize(const Row& row) {
    ID = row.Int("#");
    goldPrice = row.Int("value_0", 0);
    shardPrice = row.Int("value_1", 0);
    stat1 = row.Int("value_2", 0);
    stat2 = row.Int("value_3", 0);
    skinName = row.Text("Statue");
}

}  // namespace game
