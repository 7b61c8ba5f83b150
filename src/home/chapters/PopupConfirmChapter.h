#pragma once

#include <string>

#include "battle/levels/Level.h"
#include "foundation/popups/SingletonPopup.h"

namespace engine {
class Widget;
}

namespace game {

class DifficultBar;

// The popup between a level of the chapter map and its battle: a tab for each difficulty, of which those after the
// next one to win are locked, and for the chosen one the quest, the rewards and both armies. From here the battle
// starts, with or without the advantage of a video, and the upgrade and skin screens open. On the tutorial levels a
// hand points the way to the battle.
class PopupConfirmChapter : public SingletonPopup<PopupConfirmChapter> {
public:
    // `nextMode` is the difficulty to preselect, from 1. A boss level shows its banner and teaches nothing.
    void Show(int levelId, int nextMode, int chapterId);
    void Show(int levelId, int nextMode, int chapterId, const std::string& bannerSprite);

    // Forgets the chosen level, then closes.
    void Close();

    // Whichever way it closes, the upgrade and skin screens are no longer pointed at it.
    void Hide() override;
    using BasePopup::Hide;

    void HandleButtonPlay();
    void HandeleOnClickWatchVideo();
    void OnUpgradeClick() const;
    void HandleButtonBuySkin();

    // A tap on a tab. The tutorial levels are not played again on NORMAL once the tutorial is done.
    void SelectBar(STORYMODE tab);

    const Level& ConfirmLevel() const { return confirmLevel; }

    void OnCreate() override;
    void OnLateUpdate() override;

private:
    void SetUp(int levelId, int nextMode, int chapterId);
    void ChangeConfirmDataTo(STORYMODE mode);
    void ReloadGameData() const;
    void InitConfirmRewards();
    void ShowTutorialSteps();
    void ShowTutorialPlay();
    void ShowTutorialSkin();
    void Lift(std::string_view button);
    DifficultBar& Bar(STORYMODE mode) const;

    Level confirmLevel;
    RewardList rewards;
    int selectedChapterId = 1;
    int selectedLevelId = 1;
    int barIndex = 0;
    bool isTutorialSkin = false;
    Handle<engine::Widget> handTarget_;
};

}  // namespace game
