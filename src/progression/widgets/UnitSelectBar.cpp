/*
 * Runs a row of tabs of which at most one is open. OnCreate fills them from CharacterData and
 * wires their taps to ChangeTo, which moves the highlight and then tells the listeners of
 * selected.
 */
#include "progression/widgets/UnitSelectBar.h"

#include "battle/stats/CharacterData.h"
#include "progression/skins/SkinData.h"

namespace game {
namespace {

using enum UnitType;

constexpr std::array kTabs{MINER, SWORD, ARCHER, SPEAR, MAGE, GIANT, GOAL};

}  // namespace

void UnitSelectBar::OnCreate() {
    for (UnitType type : kTabs) {
        const Character& unit = CharacterData::Instance().GetData(type);
        View& tab = Tab(type);
        // The stored level counts from 0, so 4 is shown as 5.
        tab.SetText("tvUnlockLevel", unit.level_unlock + 1);
        tab.SetVisible("mask", !unit.IsUnlocked());
        tab.SetGreyed("portrait", !unit.IsUnlocked());
        tab.SetEnabled("", unit.IsUnlocked());
        tab.OnTap("", [this, type] { ChangeTo(type); });
    }
    RefreshPortraits();
}

void UnitSelectBar::ChangeTo(UnitType type) {
    // Nothing is selected at first, so even a first ChangeTo(GOAL) gets past this, although
    // Current() already answers GOAL.
    if (currentSelectedType == type) return;
    currentSelectedType = type;
    for (UnitType each : kTabs) {
        Tab(each).SetSprite("", each == type ? "ui/slot_gold" : "ui/slot");
        Tab(each).SetVisible("pointer", each == type);
    }
    // Raised last, so that a listener that asks Current() gets the new type.
    selected.Raise(type);
}

void UnitSelectBar::RefreshPortraits() {
    for (UnitType type : kTabs) Tab(type).SetSprite("portrait", SkinData::GetPlayerAvatarUnit(type));
}

View& UnitSelectBar::Tab(UnitType type) const {
    return At(fmt::format("tab{}", EnumName(type)));
}

}  // namespace game
