/*
 * Gives one order to every unit of the tapped unit's kind. Show remembers the unit and its kind,
 * dresses the board for them and marks the order the kind now has; a tap on an order then goes
 * through SetOrder, which stores it in PlayerControl and repaints the buttons.
 */
#include "battle_ui/hud/PlayerUnitOrderBoardUI.h"

#include "battle/army/PlayerControl.h"
#include "battle_ui/hud/OrderNames.h"
#include "foundation/language/GameLanguage.h"
#include "progression/skins/SkinData.h"
#include "units/base/UnitBase.h"

namespace game {
namespace {

constexpr Color kNormalTint{0.6f, 0.6f, 0.6f};

}  // namespace

void PlayerUnitOrderBoardUI::OnCreate() {
    for (const GlobalOrder order : kOrders) OnTap(OrderName(order), [this, order] { SetOrder(order); });
    OnTap("btnSuicide", [this] { MinerSuicide(); });
}

void PlayerUnitOrderBoardUI::Show(UnitBase& tapped) {
    const PlayerControl& army = PlayerControl::Instance();
    if (!army.IsContain(tapped.type)) return;  // the statue and its archers take no orders

    unit = tapped;
    type = tapped.type;
    SetVisible("content", true);
    SetVisible("attack", type != UnitType::MINER);
    SetVisible("btnSuicide", type == UnitType::MINER);
    SetSprite("imgUnit", SkinData::GetPlayerAvatarUnit(type));
    SetText("unitName", Localize("home_" + ToLower(EnumName(type))));
    // This stores the kind's current order again unchanged, to mark its button, and plays the
    // order's sound on opening. It needs `type` set first.
    SetOrder(army.dictUnitOrder.at(type));
}

void PlayerUnitOrderBoardUI::Hide() {
    SetVisible("content", false);
    unit = nullptr;
}

void PlayerUnitOrderBoardUI::SetOrder(GlobalOrder order) {
    PlayerControl::PlayOrderSound(order);
    PlayerControl::Instance().dictUnitOrder[type] = order;
    for (const GlobalOrder each : kOrders) {
        const View& button = At(OrderName(each));
        for (const char* part : {"", "icon"}) button.SetColor(part, each == order ? Color{} : kNormalTint);
        button.SetVisible("chosen", each == order);
    }
}

void PlayerUnitOrderBoardUI::MinerSuicide() {
    // Kills only the tapped miner, not its kind, and only while it still stands; the board closes
    // in either case.
    if (unit && unit->IsStanding()) unit->Kill(unit.Get(), false, false);
    Hide();
}

}  // namespace game
