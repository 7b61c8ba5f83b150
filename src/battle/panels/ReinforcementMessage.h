#pragma once

#include <string>

#include "engine/ui/View.h"
#include "foundation/Prelude.h"
#include "units/UnitType.h"

namespace game {

// The banner that tells of the enemy's reinforcements and holds the battle until it is dismissed: the layout
// "battle/ReinforcementMessage". It shows while its node is active. A copy named "story" speaks for the player's side.
class ReinforcementMessage : public View {
public:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    // Slides out, and is inactive half a second later. Harmless when it is not shown.
    void MoveOut();

    // 2 when the enemy has a mage on the field, else 1.
    static int CheckCase();
    void ShowMessage(int caseNum, bool isMoveToEnemy);

    void ShowStory1() { ShowStory(1); }
    void ShowStory2() { ShowStory(2); }
    void ShowStory3() { ShowStory(3); }
    void ShowStory4() { ShowStory(4); }
    void ShowWarningTrainTroops();

    void NoThanksButton();

private:
    bool IsStoryPanel() const { return GetNode().name == "story"; }
    void ShowStory(int number);
    void Present(const std::string& textKey, UnitType speaker, bool isWarning) const;
    Routine PauseSoon();
    Routine Dismiss();
    Routine SlideOut();

    int story = 0;  // 0 is the enemy's reinforcements
    Task dismissal_;
};

}  // namespace game
