/*
 * Keeps levels, talent slots and worn skins in memory and mirrors them in Settings as texts whose
 * entries are joined by "_". Each load first gives every type of its order a default and then
 * overwrites it with the entry found at that type's position, after checking the value. A setter
 * changes the map and writes the whole text anew. Entries carry no type name, so moving a type
 * within one of the order arrays would hand existing saves to the wrong units.
 */
#include "progression/upgrades/UnitUpgrade.h"

#include <fmt/format.h>

#include "engine/storage/Settings.h"
#include "foundation/data/DataManager.h"
#include "foundation/saving/Saved.h"
#include "progression/skins/SkinData.h"
#include "progression/talents/TalentData.h"
#include "progression/talents/TalentUnlock.h"

namespace game {
namespace {

using enum UnitType;

// The order of the entries in each saved text.
constexpr std::array kLevelOrder{MINER, SWORD, ARCHER, SPEAR, MAGE, GIANT, GOAL, MINION};
// The statue's place is held by BASE_ARCHER here, but by GOAL in the other two orders.
constexpr std::array kTalentOrder{MINER, SWORD, ARCHER, SPEAR, MAGE, GIANT, BASE_ARCHER};
constexpr std::array kSkinOrder{MINER, SWORD, ARCHER, SPEAR, MAGE, GIANT, GOAL};

// The first slot is open and the other two are locked, which is saved as "0@-1@-1".
constexpr TalentSlots kNewSlots{kSlotEmpty, kSlotLocked, kSlotLocked};

// Nothing for a key that is missing.
std::vector<std::string> ReadEntries(std::string_view key) {
    const Settings& settings = The<Settings>();
    return settings.HasKey(key) ? Split(settings.GetString(key), '_') : std::vector<std::string>();
}

// Unreadable text becomes 0, which callers can use as it is: the lowest level or an empty slot.
// The key serves only the warning.
int IntOrZero(std::string_view key, std::string_view text) {
    const auto number = ParseInt(text);
    if (!number) Log::Warning("[DATA] Saved \"{}\" holds something that is no number", key);
    return number.value_or(0);
}

// A stored level lies below the highest that the upgrade screen shows.
int LevelWithin(std::string_view key, int level) {
    // The range is 0 to 999,998, which the player sees as 1 to 999,999.
    return SavedInt{key, 0, kMaxShownLevel - 1}.Within(level);
}

// Hands `read` each type of `order` that has an entry. The other types keep their defaults.
template <class Read>
void ForEachEntry(std::string_view key, const std::vector<std::string>& entries, const auto& order, Read read) {
    // No entries at all is the normal state of a new player and gives no warning. Entries beyond
    // the end of the order are ignored.
    if (!entries.empty() && entries.size() < order.size()) Log::Warning("[DATA] Saved \"{}\" lacks entries", key);
    for (std::size_t i = 0; i < std::min(entries.size(), order.size()); ++i) read(order[i], entries[i]);
}

// A slot holds a talent of its own type only once it is bought; any other is an empty slot.
int OwnedTalent(UnitType type, int slot) {
    // Purchases are looked up under this owner, while the slots themselves stay under the type
    // that was passed in.
    const UnitType owner = type == BASE_ARCHER ? GOAL : type;  // the statue's talents are bought under GOAL
    if (slot == kSlotLocked || slot == kSlotEmpty) return slot;
    const TalentData* talent = DataManager::Instance().talentDatabyID(slot);
    const bool ofAnother = talent && talent->unit != owner;  // a talent that the table lacks is judged by its purchase
    if (!ofAnother && TalentUnlock::Instance().IsUnlock(owner, slot)) return slot;
    Log::Warning("[SAVE] The {} hold the talent {}, which is not one that they bought, and the slot is empty",
                 EnumName(type), slot);
    return kSlotEmpty;
}

// A skin is worn only once it is unlocked; otherwise the plain one is.
UnitSkin OwnedSkin(UnitType type, UnitSkin skin) {
    // The tests run from left to right, so SkinData is asked only about a unit's special skin, not
    // about the plain one or the statue's.
    if (skin == UnitSkin::NONE || type == GOAL || SkinData::Instance().IsUnlock(type, skin)) return skin;
    Log::Warning("[SAVE] The {} wear the skin {}, which is not theirs, and wear the plain one", EnumName(type),
                 EnumName(skin));
    return UnitSkin::NONE;
}

// Writes an entry for each type in the order, changed or not, because loading finds entries by
// position alone. The callback may return anything that fmt can turn into text, such as a number
// or joined slots.
template <class Write>
void SaveEntries(std::string_view key, const auto& order, Write write) {
    std::vector<std::string> entries;
    entries.reserve(order.size());
    for (UnitType type : order) entries.push_back(fmt::to_string(write(type)));
    The<Settings>().SetString(key, fmt::to_string(fmt::join(entries, "_")));
}

}  // namespace

// Loading talents and skins asks DataManager, TalentUnlock and SkinData what is owned, so these
// must be able to answer by the time this runs.
void UnitUpgrade::OnCreate() {
    LoadLevels();
    LoadTalents();
    LoadSkins();
    statueLevels = LevelWithin(KEY_STATUE_UPGRADE,
                               IntOrZero(KEY_STATUE_UPGRADE, The<Settings>().GetString(KEY_STATUE_UPGRADE, "0")));
}

void UnitUpgrade::LoadLevels() {
    for (UnitType type : kLevelOrder) unitLevelUpgrade[type] = 0;

    // Older saves have no entry for the minions, whose level is the mage's.
    constexpr std::size_t kMageEntry = 4;
    std::vector<std::string> entries = ReadEntries(KEY_UNIT_UPGRADE);
    // Seven entries mark such a save: "3_5_2_0_7_1_4" gains an eighth entry of 7, copied from the
    // mage's place. The index must follow the mage if kLevelOrder changes.
    if (entries.size() == kLevelOrder.size() - 1) entries.push_back(std::string(entries[kMageEntry]));

    ForEachEntry(KEY_UNIT_UPGRADE, entries, kLevelOrder, [this](UnitType type, const std::string& entry) {
        unitLevelUpgrade[type] = LevelWithin(KEY_UNIT_UPGRADE, IntOrZero(KEY_UNIT_UPGRADE, entry));
    });
}

void UnitUpgrade::LoadTalents() {
    for (UnitType type : kTalentOrder) unitTalents[type] = kNewSlots;

    const auto readSlots = [this](UnitType type, const std::string& entry) {
        const std::vector<std::string> slots = Split(entry, '@');
        if (slots.size() < kTalentSlots) Log::Warning("[DATA] Saved \"{}\" lacks slots", KEY_UNIT_TALENT);
        // Text without an "@" is not a list of slots, so the type keeps the slots of a new player
        // instead of taking the number as its first slot.
        if (slots.size() == 1) return;
        TalentSlots& held = unitTalents[type];
        for (std::size_t slot = 0; slot < std::min<std::size_t>(slots.size(), kTalentSlots); ++slot) {
            // Numbers below -1 count as locked. Slots are settled from left to right, so the check
            // below compares each one only with those already accepted: "12@12@0" ends as 12, 0, 0
            // if talent 12 was bought.
            held[slot] = OwnedTalent(type, std::max(IntOrZero(KEY_UNIT_TALENT, slots[slot]), kSlotLocked));
            // A talent is bought once, and so fills one slot: the game gives no second.
            if (held[slot] > kSlotEmpty && std::count(held.begin(), held.begin() + slot, held[slot]) > 0) {
                Log::Warning("[SAVE] The {} hold the talent {} in more than one slot, and its later slot is empty",
                             EnumName(type), held[slot]);
                held[slot] = kSlotEmpty;
            }
        }
    };
    ForEachEntry(KEY_UNIT_TALENT, ReadEntries(KEY_UNIT_TALENT), kTalentOrder, readSlots);
}

void UnitUpgrade::LoadSkins() {
    for (UnitType type : kSkinOrder) currentSkin[type] = UnitSkin::NONE;

    ForEachEntry(KEY_SKIN, ReadEntries(KEY_SKIN), kSkinOrder, [this](UnitType type, const std::string& entry) {
        // A number that matches no skin turns into NONE before ownership is checked.
        currentSkin[type] = OwnedSkin(type, EnumFromInt<UnitSkin>(IntOrZero(KEY_SKIN, entry)).value_or(UnitSkin::NONE));
    });
}

// The statue and its archers are answered from statueLevels, whatever the map holds for them. A
// type without an entry is at level 0.
int UnitUpgrade::GetLevel(UnitType type) const {
    if (type == GOAL || type == BASE_ARCHER) return statueLevels;
    const auto found = unitLevelUpgrade.find(type);
    return found == unitLevelUpgrade.end() ? 0 : found->second;
}

// For GOAL and BASE_ARCHER, use SetStatueLevels to change what GetLevel returns. BASE_ARCHER has
// no place in kLevelOrder, so a level set for it here stays in memory and is not written.
void UnitUpgrade::SetLevel(UnitType type, int level) {
    unitLevelUpgrade[type] = level;
    SaveEntries(KEY_UNIT_UPGRADE, kLevelOrder, [this](UnitType each) { return unitLevelUpgrade[each]; });
}

void UnitUpgrade::SetStatueLevels(int level) {
    statueLevels = level;
    The<Settings>().SetString(KEY_STATUE_UPGRADE, std::to_string(statueLevels));
}

TalentSlots UnitUpgrade::GetTalent(UnitType type) const {
    const auto found = unitTalents.find(type);
    return found == unitTalents.end() ? kNewSlots : found->second;
}

void UnitUpgrade::SetTalent(UnitType type, int slotID, int talentID) {
    // The test for the type keeps the map to those in kTalentOrder, since the brackets below would
    // add a missing one. The statue's talents must come in as BASE_ARCHER; GOAL is ignored.
    if (!unitTalents.contains(type) || slotID < 0 || slotID >= kTalentSlots) return;
    unitTalents[type][slotID] = talentID;
    SaveEntries(KEY_UNIT_TALENT, kTalentOrder, [this](UnitType each) { return fmt::join(unitTalents[each], "@"); });
}

UnitSkin UnitUpgrade::GetEquipSkinOf(UnitType type) const {
    const auto found = currentSkin.find(type);
    return found == currentSkin.end() ? UnitSkin::NONE : found->second;
}

void UnitUpgrade::SetEquipSkin(UnitType type, UnitSkin skin) {
    if (!currentSkin.contains(type)) return;
    currentSkin[type] = skin;
    SaveEntries(KEY_SKIN, kSkinOrder, [this](UnitType each) { return ToInt(currentSkin[each]); });
}

// For a type that wears no skins this is false even for NONE, although GetEquipSkinOf answers NONE
// for it.
bool UnitUpgrade::IsEquipSkin(UnitType type, UnitSkin skin) const {
    return currentSkin.contains(type) && currentSkin.at(type) == skin;
}

}  // namespace game
