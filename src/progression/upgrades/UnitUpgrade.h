#pragma once

#include <algorithm>
#include <array>
#include <map>

#include "foundation/Singleton.h"
#include "units/UnitType.h"

namespace game {

// A talent slot holds the id of a talent or one of these two.
constexpr int kSlotLocked = -1;
constexpr int kSlotEmpty = 0;
constexpr int kTalentSlots = 3;
using TalentSlots = std::array<int, kTalentSlots>;

// The shown level that opens the second slot. The third comes with an offer pack.
constexpr int kSecondSlotLevel = 20;

// The player sees a stored level plus one.
constexpr int kMaxShownLevel = 999'999;

constexpr int ClampStoredLevel(int level) {
    return std::clamp(level, 0, kMaxShownLevel - 1);
}

// The level, the talent slots and the worn skin of each unit type, and the statue's level. Every setter saves at once.
// The statue shares its level with its archers, and its talent slots are kept under BASE_ARCHER.
class UnitUpgrade : public SingletonComponent<UnitUpgrade> {
public:
    static constexpr char KEY_UNIT_UPGRADE[] = "unit_upgrade";
    static constexpr char KEY_UNIT_TALENT[] = "unit_talent";
    static constexpr char KEY_SKIN[] = "unit_skin";
    static constexpr char KEY_STATUE_UPGRADE[] = "statue_upgrade";

    int GetLevel(UnitType type) const;
    void SetLevel(UnitType type, int level);
    const std::map<UnitType, int>& GetPlayerUnitLevel() const { return unitLevelUpgrade; }

    int StatueLevels() const { return statueLevels; }
    void SetStatueLevels(int level);

    // A type that has no slots or no skin reads as a new player's, and setting them does nothing.
    TalentSlots GetTalent(UnitType type) const;
    void SetTalent(UnitType type, int slotID, int talentID);

    UnitSkin GetEquipSkinOf(UnitType type) const;
    void SetEquipSkin(UnitType type, UnitSkin skin);
    bool IsEquipSkin(UnitType type, UnitSkin skin) const;

    void OnCreate() override;

private:
    void LoadLevels();
    void LoadTalents();
    void LoadSkins();

    std::map<UnitType, int> unitLevelUpgrade;
    std::map<UnitType, TalentSlots> unitTalents;
    std::map<UnitType, UnitSkin> currentSkin;
    int statueLevels = 0;
};

}  // namespace game
