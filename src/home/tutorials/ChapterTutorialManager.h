#pragma once

#include "foundation/SingletonView.h"

namespace engine {
class Widget;
}

namespace game {

class LevelItem;

// The guide of the chapter screen, between the first battles: it darkens the map and lifts the next tutorial level
// above the darkness with a hand on it, so that the level is all there is to tap. It waits for level 1 to be won,
// since before that the tutorial level is not open, and ends once level 3 is cleared.
class ChapterTutorialManager : public SingletonView<ChapterTutorialManager> {
public:
    static constexpr float kStarDelaySeconds = 2.8f;  // a star that was just won flies to the chest first
    static constexpr float kMaskAlpha = 0.45f;
    static constexpr float kMaskFadeSeconds = 0.2f;

    void ShowTutorialLevel2() { Guide(kLevel2); }
    void ShowTutorialLevel3() { Guide(kLevel3); }

    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;

private:
    static constexpr int kLevel2 = 2;
    static constexpr int kLevel3 = 3;

    void Guide(int level);
    void HoldTheWaysOff() const;
    void Lift(LevelItem& item);
    LevelItem& ItemOf(int level) const;
    void FollowPage() const;

    bool canClaimStar = false;
    LevelItem* guided_ = nullptr;
    Node* page_ = nullptr;
    Task reveal_;
};

}  // namespace game
