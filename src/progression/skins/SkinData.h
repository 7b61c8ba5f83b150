#pragma once

#include <string>
#include <vector>

#include "foundation/Singleton.h"
#include "progression/skins/SkinProperty.h"

namespace game {

// The unit types that own one skin.
struct SkinUnlock {
    UnitSkin type = UnitSkin::NONE;
    std::vector<UnitType> unitUnlockedList;

    bool Lists(UnitType unit) const { return std::ranges::count(unitUnlockedList, unit) > 0; }

    Json ToJson() const;
    static SkinUnlock FromConfig(const Config& saved);
};

// The catalogue of unit skins, which unit type owns which, and their pictures. What a type wears is UnitUpgrade's.
class SkinData : public SingletonComponent<SkinData> {
public:
    std::vector<SkinProperty> SkinPropertyData;  // a row's position is its UnitSkin

    // Null when the catalogue has no such row.
    const SkinProperty* GetSkinProperty(UnitSkin skin) const;
    const SkinProperty* FindById(UnitSkin skin) const;

    int GetPrice(UnitSkin skin) const;
    bool IsUnlockByGem(UnitSkin skin) const;

    bool IsUnlock(UnitType unit, UnitSkin skin) const;

    // With `update` the records are also saved and sent.
    void Unlock(UnitType unit, UnitSkin skin, bool update);
    void Load();
    void Save() const;

    // Portraits: of the player's unit in the skin that it wears, and of an enemy's.
    static std::string GetPlayerAvatarUnit(UnitType unit);
    static std::string GetEnemyAvatarUnit(UnitType unit, UnitSkin skin);

    // The player's own picture while no account lends one; also what stands in for a missing portrait.
    static std::string GetRandomPlayerAvatar();

    // The picture of a shard, by the ids of a reward. A negative id is a skin or a unit that has yet to be drawn.
    // Empty when there is no such shard.
    static std::string GetShardIcon(int skinId, int unitId);
    static std::string GetShardIcon(UnitSkin skin, UnitType unit) { return GetShardIcon(ToInt(skin), ToInt(unit)); }

    void OnCreate() override;

private:
    void MigrateOlderKeys();

    std::vector<SkinUnlock> skinUnlockData;
};

}  // namespace game
