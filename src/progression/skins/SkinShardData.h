#pragma once

#include <array>
#include <map>

#include "foundation/Singleton.h"
#include "units/UnitType.h"

namespace game {

// The skins that can be earned with shards.
inline constexpr std::array kShardSkins{UnitSkin::STONE, UnitSkin::BONE, UnitSkin::DIAMOND,
                                        UnitSkin::LEAF,  UnitSkin::ICE,  UnitSkin::FIRE};

// The shards that the player holds of each skin, for each unit type. Every change is saved and sent at once.
class SkinShardData : public Singleton<SkinShardData> {
public:
    static bool TakesShards(UnitSkin skin) { return std::ranges::count(kShardSkins, skin) > 0; }

    // The shards that earn a skin of that catalogue price.
    static int GetVideoRewardTotalCount(int price);

    int GetValue(UnitSkin skinType, UnitType unitType) const;

    // Shards of a skin that the store lacks, or for a type that cannot be trained, are not counted.
    void Add(UnitSkin skinType, UnitType unitType, int addValue);

    void Load();
    void Save(bool isUpdate) const;

    void OnCreate() override { Load(); }

private:
    struct SKINSHARD {
        std::map<UnitType, int> data;

        Json ToJson() const;
        static SKINSHARD FromConfig(const Config& saved);
    };

    void InitializeData();

    std::map<UnitSkin, SKINSHARD> skinShardData;
};

}  // namespace game
