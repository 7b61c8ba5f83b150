/*
 * Draws the technology tiles, sells random upgrades and plays the roulette. A tap on the upgrade
 * button checks that something can still improve, then that the gold suffices, then pays and lets
 * Research::RandomReward pick, apply and save the result. The roulette only acts out a draw that
 * is already decided. Until it ends, the close button is disabled and the upgrade button hidden;
 * then the drawn tile and the price are redrawn and the collect popup opens.
 */
#include "progression/technology/PopupTechnology.h"

#include "battle/stats/CharacterData.h"
#include "foundation/Const.h"
#include "foundation/analytics/GlobalEventManager.h"
#include "foundation/language/GameLanguage.h"
#include "foundation/player/PlayerData.h"
#include "foundation/popups/Notices.h"
#include "foundation/sound/SoundManager.h"
#include "online/backend/PlayFapManager.h"
#include "progression/technology/Research.h"
#include "progression/widgets/StatTexts.h"
#include "progression/widgets/Surroundings.h"
#include "shop/tasks/AchievementManager.h"

namespace game {
namespace {

// The nine tiles make a draw of the first one last 9 steps, or 1.35 seconds, and a draw of the
// last one 17 steps, or 2.55 seconds.
constexpr float kStepSeconds = 0.15f;
constexpr float kSwellSeconds = 0.5f;
constexpr float kSwellScale = 1.5f;
constexpr Color kLitBorder{103 / 255.0f, 1, 186 / 255.0f, 1};
constexpr Color kDimBorder{78 / 255.0f, 70 / 255.0f, 70 / 255.0f, 1};

}  // namespace

void Technology::Init(TechnologyType type) {
    technologyType = type;
    SetSprite("image", Research::Icon(type));
    OnTap("", [type] { PopupInfoTechnology::Instance().Show(type); });
    SetLit(false);
    ShowText();
}

void Technology::ShowText() {
    const DataTechnology* record = CharacterData::Instance().DataTechnology(technologyType);
    const int level = record ? record->level : 0;
    SetText("nameOfTech", Research::Caption(technologyType));
    SetVisible("tvLevel", level > 0);
    SetText("tvLevel", LevelText(level));
    // A level above zero means that the record exists, so the pointer is read only when it is set.
    // Taking the larger of max and level keeps the fill at 1 or below and the divisor above zero:
    // level 3 of 10 fills 0.3.
    SetFill("progress", level > 0 ? static_cast<float>(level) / static_cast<float>(std::max(record->max, level)) : 0);
}

void Technology::SetLit(bool lit) {
    SetColor("border", lit ? kLitBorder : kDimBorder);
    SetVisible("glow", lit);
}

void PopupTechnology::OnCreate() {
    // Tiles are added in enum order, so that ToInt of a type is also its index in lsTechnologies.
    // AnimationRandom relies on this.
    for (TechnologyType type : EnumValues<TechnologyType>()) {
        lsTechnologies.push_back(&AddRow<Technology>("tiles", "progression/technology/Technology"));
        lsTechnologies.back()->Init(type);
    }
    OnTap("upgradeButton", [this] { OnClickUpdateButton(); });
}

void PopupTechnology::Show() {
    ShowPriceAndCount();
    BasePopup::Show();
}

void PopupTechnology::Hide() {
    GlobalEventManager::UpdatePowerScore();
    PlayFapManager::Instance().SendKeys({Const::TECHNOLOGY_COUNT, Const::TECHNOLOGY, Const::GOLD});
    BasePopup::Hide();
}

void PopupTechnology::ShowPriceAndCount() {
    const int count = PlayerData::Instance().AmountUpgradeTechnology();
    SetText("tvAmountUpgrade", count == 0 ? "" : Localize("tech_upgraded_times", count));
    SetText("upgradeButton", UpgradePriceText(CharacterData::Instance().GetGoldForUpgradeTechnology()));
    SetGreyed("upgradeButton", !Research::CanImproveAny());
}

void PopupTechnology::OnClickUpdateButton() {
    GlobalEventManager::Instance().OnButtonClick("tech_upgrade");
    if (!Research::CanImproveAny()) return ShowNotice("tech_all_mastered");

    PlayerData& player = PlayerData::Instance();
    const int price = CharacterData::Instance().GetGoldForUpgradeTechnology();
    if (player.Gold() < price) return OfferGold();

    player.AddGold(-price);
    // The check at the top lets the optional be read, as RandomReward is empty only when nothing
    // can improve. The routine waits at least nine steps before it redraws the count, so the
    // increment on the next line is in by then.
    StartRoutine(AnimationRandom(*Research::RandomReward()));
    player.SetAmountUpgradeTechnology(player.AmountUpgradeTechnology() + 1);
    AchievementManager::Instance().UpdateAchivement(ACHIEVEMENTTYPE::DAILY_upgrade_technology, true);
    AchievementManager::Instance().UpdateAchivement(ACHIEVEMENTTYPE::ACHIEVEMENT_upgrade_technology, true);
}

// The light goes once round all the tiles and then on to the drawn one.
Routine PopupTechnology::AnimationRandom(TechnologyType drawn) {
    SetRolling(true);
    const int tiles = static_cast<int>(lsTechnologies.size());
    // The remainder brings the last step onto the drawn tile: for index 3 the steps run from 1 to
    // 12, and 12 % 9 is 3.
    for (int step = 1; step <= tiles + ToInt(drawn); ++step) {
        co_await Seconds(kStepSeconds);
        // Setting every tile on each step puts out the previous light without having to remember
        // it. The last tile stays lit until the next roll begins.
        for (int tile = 0; tile < tiles; ++tile) lsTechnologies[tile]->SetLit(tile == step % tiles);
        SoundManager::Instance().PlaySfxRewind("ui/wheel_tick");
    }
    SetRolling(false);
    lsTechnologies[ToInt(drawn)]->ShowText();
    ShowPriceAndCount();
    PopupCollectTechnology::Instance().Show(drawn);
}

// With the button hidden, a second purchase cannot start another roulette over the same tiles.
void PopupTechnology::SetRolling(bool rolling) {
    SetEnabled("btnClose", !rolling);
    SetVisible("upgradeButton", !rolling);
}

void PopupCollectTechnology::Show(TechnologyType type) {
    SetSprite("technology", Research::Icon(type));
    SetText("tv", Research::Caption(type));
    BasePopup::Show();
    StartRoutine(Present());
    SoundManager::Instance().PlaySfxOverride("ui/reward");
}

// The close button stays hidden for the full second that the picture takes to swell and shrink
// back.
Routine PopupCollectTechnology::Present() {
    Node& picture = Child("technology");
    SetVisible("btnClose", false);
    co_await Tween(*this, kSwellSeconds, Timing::Real).ScaleTo(picture, kSwellScale);
    co_await Tween(*this, kSwellSeconds, Timing::Real).ScaleTo(picture, 1);
    SetVisible("btnClose", true);
}

void PopupInfoTechnology::Show(TechnologyType type) {
    SetText("title", Localize(Research::KindOf(type).nameKey));
    SetText("tmpContent", Localize(Research::KindOf(type).descriptionKey));
    SetSprite("thumnail", Research::Icon(type));
    BasePopup::Show();
}

}  // namespace game
