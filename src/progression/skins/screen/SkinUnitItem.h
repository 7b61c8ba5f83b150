#pragma once

#include <string>

#include "engine/ui/View.h"
#include "foundation/Prelude.h"
#include "progression/skins/SkinProperty.h"

namespace game {

// One card of the skin list: a skin of the catalogue on the unit type of the open tab.
class SkinUnitItem : public View {
public:
    void SetItemInfomation(const SkinProperty& row, bool comingSoon);

    // Binds the card to a unit type. A skin for which that type has gathered enough shards becomes its own.
    void Set(UnitType unit, float previewZoom);
    void Refresh(bool selected);

    const SkinProperty& Data() const { return itemData; }
    bool IsComingSoon() const { return comingSoon_; }
    bool IsOwned() const;

    int Shards() const;
    int ShardsNeeded() const;
    bool CollectsShards() const;  // it is a shard skin that is not owned yet
    std::string ShardProgress() const;

    std::string PriceText() const;

private:
    // A copy: the card lives in a popup that outlives the scene, and with it the catalogue, that it was made in.
    SkinProperty itemData;
    UnitType unitType = UnitType::MINER;
    bool comingSoon_ = false;
};

}  // namespace game
