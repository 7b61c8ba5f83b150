#pragma once

#include <vector>

#include "battle_ui/rewards/GameReward.h"
#include "foundation/popups/SingletonPopup.h"

namespace game {

// One reward cell of the news popup.
class NewsItemReward : public View {
public:
    void SetInfo(const GameReward& reward);
};

// What is new in the game, as the remote configuration tells it, with the rewards that closing it grants once for
// each news id.
class PopupNews : public SingletonPopup<PopupNews> {
public:
    static constexpr char WHATS_NEW[] = "WHATS_NEW";
    static constexpr int kCells = 5;

    void Show();
    void Close();

    void OnCreate() override;

private:
    std::vector<NewsItemReward*> listRewardItems;
    RewardList listRewards;
    bool closed_ = false;
};

}  // namespace game
