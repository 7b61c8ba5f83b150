/*
 * Builds one button for each row of the power-up table and fills the buttons in table order. It
 * then keeps two signs in step with them: the bar's empty text and the HUD's clock. Buttons and
 * rows are matched by index alone, so the table has to keep its size and order once the buttons
 * exist.
 */
#include "battle_ui/powerups/BoosterControler.h"

#include "battle_ui/hud/GameUIManager.h"
#include "battle_ui/powerups/BooterPowerUp.h"
#include "battle_ui/powerups/PowerupData.h"
#include "engine/ui/Widget.h"

namespace game {

void BoosterControler::OnCreate() {
    lsBoosterPowerUp.resize(PowerupData::Instance().Powerups.size());
    for (auto& button : lsBoosterPowerUp) button = &AddRow<BooterPowerUp>("boosters", "powerups/Booster");
}

void BoosterControler::CheckDataAndSetUp() {
    const auto& powerups = PowerupData::Instance().Powerups;
    for (std::size_t row = 0; row < lsBoosterPowerUp.size(); ++row) lsBoosterPowerUp[row]->Show(powerups[row]);
    SetEmptyText();
}

void BoosterControler::SetEmptyText() const {
    // A button whose last booster was just spent may still be counting, so the text waits until
    // that has ended too.
    SetVisible("tmpContent", IsEmptyBooster() && !IsAnyCounting());
}

bool BoosterControler::IsEmptyBooster() {
    return std::ranges::all_of(PowerupData::Instance().Powerups, [](const Powerup& row) { return row.Amount() <= 0; });
}

void BoosterControler::ShowClock(bool shown) {
    GameUIManager::Instance().SetVisible("boosterClock", shown);
}

void BoosterControler::CheckListButton() const {
    if (!IsAnyCounting()) ShowClock(false);
}

bool BoosterControler::IsAnyCounting() const {
    return std::ranges::any_of(lsBoosterPowerUp, &BooterPowerUp::IsCounting);
}

Vec2 BoosterControler::PositionOf(PowerupName name) const {
    const auto button = std::ranges::find(lsBoosterPowerUp, ToInt(name), &BooterPowerUp::idPowerUp);
    // A name that no button carries falls back to the middle ground of the bar's own node, so a
    // caller still gets a position.
    const Node& node = button != lsBoosterPowerUp.end() ? (*button)->GetNode() : GetNode();
    return node.Get<Widget>().CanvasPosition();
}

}  // namespace game
