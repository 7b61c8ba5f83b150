/*
 * Shows one unit as a card with its level, frame and picture, and opens the unit popup for it on a
 * tap. Show keeps the unit, and LoadData draws from it.
 */
#include "progression/avatars/Avatar.h"

#include "battle/stats/CharacterData.h"
#include "progression/avatars/PopupInfoUnit.h"
#include "progression/skins/SkinData.h"
#include "progression/widgets/StatTexts.h"

namespace game {

void Avatar::OnCreate() {
    OnTap("", [this] { PopupInfoUnit::Instance().Show(unit_); });
}

void Avatar::Show(ListedUnit unit) {
    unit_ = std::move(unit);
    LoadData();
}

void Avatar::LoadData() {
    const bool isPlayer = unit_.avatarType == AvatarType::PLAYER;
    // Only the type of a player's unit is kept; the rest is taken afresh from OfPlayer at each
    // load.
    if (isPlayer) unit_ = ListedUnit::OfPlayer(unit_.unitType);

    // A type that the player has yet to unlock names the story level that brings it.
    const Character& row = CharacterData::Instance().GetData(unit_.unitType);
    // An enemy's unit is never shown as locked.
    const bool locked = isPlayer && !row.IsUnlocked();
    SetEnabled("", !locked);
    SetVisible("lock", locked);
    SetText("tmpLevelUnit", LevelText(locked ? row.level_unlock : unit_.unitLevel));

    SetSprite("frame", isPlayer ? "ui/slot_blue" : "ui/slot_red");
    SetSprite("thumnail", isPlayer ? SkinData::GetPlayerAvatarUnit(unit_.unitType)
                                   : SkinData::GetEnemyAvatarUnit(unit_.unitType, unit_.unitSkin));
}

}  // namespace game
