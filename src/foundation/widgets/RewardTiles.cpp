/*
 * Builds the tiles that show rewards and lays them out in lists and popup rows. ShowRewards makes
 * each tile from a layout, sizes it and calls Init, which passes the reward and its worded amount
 * to Display. Display keeps the reward, so that a later tap can open PopupReward for it.
 * ShowRewardRow adds the width and the scrolling around ShowRewards.
 */
#include "foundation/widgets/RewardTiles.h"

#include "battle/stats/CharacterData.h"
#include "battle_ui/powerups/PowerupData.h"
#include "engine/ui/Widgets.h"
#include "foundation/GlobalSetting.h"
#include "foundation/data/DataManager.h"
#include "foundation/popups/PopupReward.h"
#include "progression/skins/SkinData.h"

namespace game {
namespace {

constexpr float kAmountShare = 0.25f;  // of the tile's size

constexpr int kStillRewards = 3;
constexpr float kScrollingPitch = 160;  // of a row that scrolls, a tile and the gap after it
constexpr float kScrollingTrim = 12;    // the last gap, which the row leaves out

}  // namespace

std::string RewardIcon(const GameReward& reward) {
    switch (reward.TYPE) {
        case REWARDTYPE::BOOSTER: return PowerupData::GetThumbnail(reward.ID1);
        case REWARDTYPE::BOOSTERRANDOM: return PowerupData::boosterRandomSprite;
        case REWARDTYPE::SKINSHARD: return SkinData::GetShardIcon(reward.ID1, reward.ID2);
        default: return DataManager::Instance().GetRewardSprite(reward.TYPE);
    }
}

void ConfirmReward::OnCreate() {
    OnTap("", [this] { OnClick(); });
}

void ConfirmReward::Init(const GameReward& shown) {
    const bool inBattle = GlobalSetting::Instance().SCREEN() == GAMESCREEN::GAME;
    Display(shown, Format(inBattle ? "X{0}" : "{0}", shown.VALUE));
}

void ConfirmReward::OnClick() {
    PopupReward::Instance().Show(reward);
}

void ConfirmReward::Display(const GameReward& shown, std::string amount) {
    reward = shown;
    SetSprite("thumbnail", RewardIcon(reward));
    SetText("amount", std::move(amount));
}

void ButtonGiftPopupConfirm::SetValue(const GameReward& shown) {
    Display(shown, std::to_string(shown.VALUE));
}

void ButtonGiftPopupConfirm::SetValueEndGame(const GameReward& shown) {
    // An amount of zero or less leaves the tile's text as it was.
    if (shown.VALUE <= 0) return;
    const bool isGold = shown.TYPE == REWARDTYPE::GOLD;
    const double bonus = isGold ? CharacterData::Instance().PLayingGold(static_cast<float>(shown.VALUE)) : 0;
    // Only the text changes here; the stored reward, which a tap opens, stays the same. Gold of
    // 100 with a bonus of 15.5 reads 115.
    SetText("amount", TruncateToInt(shown.VALUE + bonus));
}

void ShowRewards(Node& list, const RewardList& rewards, float tileSize) {
    list.DestroyChildren();
    for (const GameReward& reward : rewards) {
        Node& tile = InstantiateLayout("widgets/RewardTile", &list);
        tile.name += std::to_string(tile.SiblingIndex());
        tile.Get<Widget>().SetSize(Vec2{tileSize});
        // A tile of 130 gets a font size of 32.5.
        tile.Child<Label>("amount").SetFontSize(tileSize * kAmountShare);
        tile.Get<ConfirmReward>().Init(reward);
    }
}

void ShowRewardRow(ScrollView& scroll, Node& row, const RewardList& rewards) {
    ShowRewards(row, rewards);
    const auto count = std::ssize(rewards);
    scroll.scrolls = count > kStillRewards;
    // Five rewards give 5 * 160 - 12 = 788 units.
    const float scrollingWidth = kScrollingPitch * static_cast<float>(count) - kScrollingTrim;
    row.Get<Widget>().width = scroll.scrolls ? Length(scrollingWidth) : Length(Length::Kind::Fit);
    // Done for a still row too, so that no offset from a longer row shown before is left over.
    scroll.SetPosition(0);
}

}  // namespace game
