/*
 * Turns a tap into a trained unit and keeps the button's look in step with the army. A tap swells
 * the button, and after the same time Train shrinks it back and asks the tutorial before
 * PlayerControl trains the unit. Each update compares the kind's order and the gold with what was
 * last shown, and touches the widgets only when one has changed.
 */
#include "battle_ui/hud/TrainButton.h"

#include "battle/army/PlayerControl.h"
#include "battle_ui/hud/OrderNames.h"
#include "foundation/sound/SoundManager.h"
#include "home/tutorials/TutorialGameplay.h"
#include "progression/skins/SkinData.h"

namespace game {
namespace {

constexpr float kBounceSeconds = 0.1f;
constexpr float kBounceScale = 1.1f;
constexpr Color kTooDearTint{0.7f, 0.66f, 0.72f};
constexpr Color kTooDearPrice{1.0f, 0.52f, 0.45f};

}  // namespace

void TrainButton::Configure(const Config& fields) {
    fields.Read("unit", type);
}

void TrainButton::OnCreate() {
    SetSprite("portrait", SkinData::GetPlayerAvatarUnit(type));
    UpdateUnitNumber(0);
    OnTap("", [this] { OnClick(); });
}

void TrainButton::OnUpdate() {
    ShowOwnOrder();
    ShowAffordable();
}

void TrainButton::OnClick() {
    bounce_.Stop();
    bounce_ = Tween(*this, kBounceSeconds).ScaleTo(GetNode(), kBounceScale);

    // On its own timer, so that a tap still trains when the next one cuts its bounce short.
    Delay(kBounceSeconds, [this] { Train(); });
}

void TrainButton::Train() {
    bounce_.Stop();
    bounce_ = Tween(*this, kBounceSeconds).ScaleTo(GetNode(), 1);
    // The tutorial can refuse the unit; the button has shrunk back by then, but there is no click
    // sound and nothing is trained.
    if (!TutorialGameplay::Instance().TutorialGameplayTrainUnits(type)) return;
    SoundManager::Instance().PlayUIButtonClick();
    PlayerControl::Instance().TrainUnit(type);
}

void TrainButton::UpdateUnitCost(float amount) {
    SetText("txtUnitCost", fmt::format("{}", amount));
}

void TrainButton::UpdateUnitNumber(int amount) {
    SetVisible("unitCount", amount > 0);
    SetText("txtUnitCount", amount);
}

// Also brings back a button that DisableButton has hidden. The mask and the price are opposites,
// so just one of them is visible.
void TrainButton::SetLocked(bool locked, std::string label) {
    locked_ = locked;
    GetNode().SetActive(true);
    SetEnabled("", !locked);
    SetVisible("maskAll", locked);
    SetVisible("laybelCost", !locked);
    SetText("tmpUnlockUnit", std::move(label));
}

void TrainButton::ShowOwnOrder() {
    const PlayerControl& army = PlayerControl::Instance();
    std::optional<GlobalOrder> own;
    // Stays empty when the kind follows the army's order, which hides the badge; with the army on
    // ATTACK and this kind on DEFEND it holds DEFEND.
    if (army.IsContain(type) && !army.HasOrder(type, army.globalOrder)) own = army.dictUnitOrder.at(type);
    if (own == std::exchange(shownOrder_, own)) return;
    SetVisible("orderObj", own.has_value());
    if (own) SetSprite("orderObj/icon", "icons/" + OrderName(*own));
}

void TrainButton::ShowAffordable() {
    const PlayerControl& army = PlayerControl::Instance();
    const bool affordable = army.gold >= army.unitCost[type];
    // The remembered state starts as affordable, so a button that can be paid for from the start
    // is never tinted. Gold equal to the price counts as enough.
    if (affordable == std::exchange(shownAffordable_, affordable)) return;
    SetColor("", affordable ? Color{} : kTooDearTint);
    SetColor("portrait", affordable ? Color{} : kTooDearTint);
    SetColor("txtUnitCost", affordable ? Color{} : kTooDearPrice);
}

}  // namespace game
