#pragma once

#include <vector>

#include "foundation/popups/SingletonPopup.h"

namespace game {

// One milestone chest of the level progress: locked until its level is cleared, then ready, and open once received.
class ItemChest : public View {
public:
    int levelUnlock = 0;
    bool isRewarded = false;  // ready to claim

    void Configure(const Config& fields) override { fields.Read("levelUnlock", levelUnlock); }
    void Draw();
};

// How far the player has come on the older level map, with a chest at each milestone.
class PopupLevelProgress final : public SingletonPopup<PopupLevelProgress> {
public:
    static constexpr char kReceivedKey[] = "RECEIVED_CHEST_LEVEL_{}";
    static constexpr int kFinalMilestone = 17;

    int currentChestLevel = 0;

    void OnCreate() override;
    void Show();
    void Hide() override;
    void Draw();

private:
    std::vector<ItemChest*> listChest;
    int maxProgress_ = 1;
};

}  // namespace game
