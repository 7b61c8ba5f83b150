/*
 * Runs the free-skin lesson as a chain of steps, each started by the delay or tap that the one
 * before it set up: the copied card, the copied buy button, then the hand over the close button.
 * The copies only take the taps; selecting and granting go through the real panel and its card, so
 * the list and the preview follow the lesson.
 */
#include "progression/skins/screen/SkinTutorial.h"

#include "engine/ui/Widgets.h"
#include "engine/ui/widgets/Showcases.h"
#include "foundation/GlobalSetting.h"
#include "progression/skins/SkinData.h"
#include "progression/skins/screen/SkinUnitItem.h"
#include "progression/skins/screen/SkinUnitPanel.h"

namespace game {
namespace {

constexpr int kLevelsBeforeLesson = 2;
constexpr float kSettleSeconds = 0.5f;  // the popup has stopped moving by then

}  // namespace

bool SkinTutorial::IsDue() {
    // The lesson ends by granting the gift, so ownership keeps it from coming up again; the
    // catalogue check is there because the steps use the gift's card without a null check.
    const SkinData& skins = SkinData::Instance();
    return GlobalSetting::HighestLevelRequirement(kLevelsBeforeLesson) && !skins.IsUnlock(kUnit, kGift) &&
           std::ranges::count(skins.SkinPropertyData, kGift, &SkinProperty::type) > 0;
}

void SkinTutorial::Begin(const View& screen, SkinUnitPanel& panel) {
    screen_ = &screen;
    panel_ = &panel;
    Delay(
        kSettleSeconds, [this] { ShowTutorial(); }, Timing::Real);
}

void SkinTutorial::ShowTutorial() {
    SkinUnitItem& original = *panel_->ItemOf(kGift);
    panel_->Get<ScrollView>("unitRect").Reveal(original.Get<Widget>(""));
    PlaceOver("tutorialRect", original.GetNode());

    SkinUnitItem& copy = Child("tutorialItem").Add<SkinUnitItem>();
    copy.SetItemInfomation(original.Data(), false);
    copy.Set(kUnit, original.Get<FigureShowcase>("preview").zoom);
    copy.Refresh(false);
    // Must follow SetItemInfomation, which writes the real price into the same text.
    copy.SetKey("priceDisplay", "skin_free");
    copy.OnTap("", [this] { ShowTutorialBuySkin(); });
}

void SkinTutorial::ShowTutorialBuySkin() {
    panel_->OnItemSelected(*panel_->ItemOf(kGift));
    // OnItemSelected refreshes the panel and can show this button, so it is hidden afterwards.
    panel_->SetVisible("buttonBuyUnitSkin", false);
    Get<SkinUnitItem>("tutorialItem").Refresh(true);
    SetVisible("tutorialHand", false);
    PlaceOver("buttonBuySkinTutorial", panel_->Child("unitButtons"));
    OnTap("buttonBuySkinTutorial", [this] { OnTutorialSkinClick(); });
}

void SkinTutorial::OnTutorialSkinClick() {
    // Grant takes no payment; the panel's own buy button charges before it calls it.
    panel_->Grant(*panel_->ItemOf(kGift));
    SetVisible("tutorialMask", false);
    PlaceOver("tutorialHandClose", screen_->Child("btnClose"));
}

void SkinTutorial::PlaceOver(std::string_view name, const Node& original) {
    SetVisible(name, true);
    Get<Widget>(name).SetCanvasPosition(original.Get<Widget>().CanvasRect().Centre());
}

}  // namespace game
