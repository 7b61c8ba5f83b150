/*
 * Turns a skin into a rig path, a list of rig skins, a combat effect and, on request, an archer's
 * arrow. The constructor settles the rig and the effect; Dress then applies the rig and the mix to
 * a skeleton.
 */
#include "progression/skins/SkeletonSkinDatabase.h"

#include "units/army/Archer.h"

namespace game {
namespace {

// The ranges follow the declaration order of UnitSkin, so a skin added or moved there can change
// its rig family.
int FamilyOf(UnitSkin skin) {
    using enum UnitSkin;
    if (skin == UNITBOSSCHAPTER2 || (skin >= LOSTTRIBE && skin <= JADEKINGDOM)) return 1;
    return skin >= GOLDENARMY && skin <= CURSEDPIRATES ? 2 : 0;
}

// The bosses' armies have no arrows of their own.
std::string GetArrow(UnitSkin skin) {
    return skin <= UnitSkin::CURSEDPIRATES ? fmt::format("units/arrows:{}", EnumName(skin)) : "";
}

}  // namespace

SkeletonSkinDatabase::SkeletonSkinDatabase(UnitBase* owner, UnitSkin skin, bool initArrowTemplate)
    : dataAsset(fmt::format("army/family{}", FamilyOf(skin))), skinbase(MakeSkinSystem(skin, owner)), skin_(skin) {
    // The call reads skin_, which is already set here because members are initialised before the
    // body runs.
    if (initArrowTemplate && owner) InitArcherArrowTemplate(*owner);
}

std::vector<std::string> SkeletonSkinDatabase::GetSkinmix(UnitType type) const {
    const auto partOfSkin = [this](std::string_view part) {
        return fmt::format("Skins/{0}/{1}", EnumName(skin_), part);
    };

    std::vector<std::string> mix{"skin_base", "sd1"};
    if (skin_ == UnitSkin::UNITBOSSCHAPTER2) {
        mix.push_back(fmt::format("Skins/unitBoss/{0}", EnumName(type)));
    } else if (type == UnitType::BASE_ARCHER) {
        // A base archer's mix is fixed and ignores the skin worn.
        mix.insert(mix.end(), {"Archer/Archer_Statue_0", "Skins/NONE/ARCHER"});
    } else {
        mix.push_back(partOfSkin(EnumName(type)));
        if (type == UnitType::GIANT) mix.emplace_back("Giant/Quorrel");
        // Skins declared after GOLD bring their own part; the others share one.
        if (type == UnitType::MINER) mix.push_back(skin_ > UnitSkin::GOLD ? partOfSkin("CUOC") : "Miner/cuochim");
    }
    return mix;
}

void SkeletonSkinDatabase::Dress(Skeleton& skeleton, UnitType type) const {
    skeleton.SetRig(dataAsset);
    skeleton.SetSkins(GetSkinmix(type));
}

void SkeletonSkinDatabase::InitArcherArrowTemplate(UnitBase& owner) const {
    auto* archer = dynamic_cast<Archer*>(&owner);
    const std::string arrow = GetArrow(skin_);
    // Other unit types fail the cast, and an empty name leaves the archer's arrow as it was.
    if (archer && !arrow.empty()) archer->SetArrowTemplate(arrow);
}

}  // namespace game
