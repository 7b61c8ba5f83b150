#pragma once

#include <string>

#include "battle_ui/rewards/GameReward.h"
#include "engine/ui/View.h"

namespace engine {
class ScrollView;
}

namespace game {

// The name of a reward's sprite; empty when it has none.
std::string RewardIcon(const GameReward& reward);

// A tile with a reward's picture and amount, which opens the reward's description when it is tapped.
// In a layout it is <RewardTile>.
class ConfirmReward : public View {
public:
    GameReward reward;

    // The amount reads "X5" on the battle screen and "5" elsewhere.
    void Init(const GameReward& shown);
    void OnClick();

    void OnCreate() override;

protected:
    void Display(const GameReward& shown, std::string amount);
};

// The same tile with the plain amount on every screen. In a layout it is <RewardTile type="ButtonGiftPopupConfirm">.
class ButtonGiftPopupConfirm : public ConfirmReward {
public:
    void SetValue(const GameReward& shown);

    // The amount with the bonus gold that a battle adds to it.
    void SetValueEndGame(const GameReward& shown);
};

// Fills `list`, a row or grid, with one ConfirmReward tile a reward, in place of what it held.
void ShowRewards(Node& list, const RewardList& rewards, float tileSize = 130);

// The reward row of a confirm popup, the only child of `scroll`. Up to three tiles stand still and the row fits
// them; with more the row is 160 units a tile, less 12, and scrolls back to its start.
void ShowRewardRow(ScrollView& scroll, Node& row, const RewardList& rewards);

}  // namespace game
