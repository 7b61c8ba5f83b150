#pragma once

#include <memory>
#include <string>
#include <vector>

#include "progression/skins/SkinSystemBase.h"

namespace engine {
class Skeleton;
}

namespace game {

// Everything that follows from wearing a skin: the rig, the rig's skins for each kind of unit, the combat effect and
// an archer's arrow. It is made for one spawn or one preview and then dropped.
class SkeletonSkinDatabase {
public:
    // `owner` is null for a preview.
    SkeletonSkinDatabase(UnitBase* owner, UnitSkin skin, bool initArrowTemplate = false);

    std::string dataAsset;  // the rig
    std::unique_ptr<SkinSystemBase> skinbase;

    std::vector<std::string> GetSkinmix(UnitType type) const;

    // Gives `skeleton` the rig and the mix of that kind. Its clip and its team colour are the caller's to set.
    void Dress(engine::Skeleton& skeleton, UnitType type) const;

private:
    void InitArcherArrowTemplate(UnitBase& owner) const;

    UnitSkin skin_;
};

}  // namespace game
