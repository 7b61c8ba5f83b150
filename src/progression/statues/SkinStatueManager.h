#pragma once

#include <memory>
#include <vector>

#include "foundation/Singleton.h"
#include "progression/statues/SkinStatueBase.h"

namespace game {

// The statue skins, which of them the player has bought and which is worn. Every change is saved and sent at once.
class SkinStatueManager : public SingletonComponent<SkinStatueManager> {
public:
    using Skins = std::vector<std::unique_ptr<SkinStatueBase>>;

    const Skins& GetAllSkinStatue() const { return skinStatueDataList; }

    // An unknown id gives the table's first skin, or the plain statue when the table is empty.
    SkinStatueBase& GetSkinStatueByID(int id);

    SkinStatueBase& CURRENTSKIN() { return GetSkinStatueByID(equipped_); }
    void Equip(int id);

    bool HasBought(int id) const { return std::ranges::count(bought_, id) > 0; }
    void Bought(int id);

    void Load();
    void Save() const;

    void OnCreate() override;

private:
    Skins skinStatueDataList;
    SkinStatueBase plain_;
    int equipped_ = SkinStatueBase::kPlainId;
    std::vector<int> bought_{SkinStatueBase::kPlainId};
};

}  // namespace game
