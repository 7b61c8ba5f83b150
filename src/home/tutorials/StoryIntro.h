#pragma once

#include <initializer_list>
#include <string_view>

#include "foundation/SingletonView.h"

namespace game {

// The guides that cover the battle: the how-to-play page, which pauses the game, and the lessons, which only hold play
// and the camera. None of them opens once the result is fixed.
class StoryIntro : public SingletonView<StoryIntro> {
public:
    void OnCreate() override;

    void ShowTutorial();

    // The power-up lesson: open the bar, call the elite, attack.
    void ShowTutorialBooster();

    // The same page, once for each level, as a gift of three giants.
    void ShowSupportBoosterGiant(int level);

    // Training swordmen from one big button.
    void ShowTutorialGameplay();

    // Bobbing hints over the HUD.
    void ShowBoxSpecial();
    void ShowBoxLevel1();
    void ShowBoxLevel3();
    void ShowBoxLevel4();

private:
    using Boxes = std::initializer_list<std::string_view>;

    bool HoldBattle();
    void ReleaseBattle();
    void ShowStep(std::string_view button, const Node& over, std::string key);
    void OpenBoosterPage(bool givesGiants, Action onOpened = {});

    void OnUnderstood();
    void OnBoosterClick();
    void OnUseBooster();
    void OnUseCallGiant();
    void OnClickAttack();
    void TutorialTrainSwordman();
    void ShowTrainingDone();
    void ShowBoxes(Boxes shown, Boxes hidden, Boxes raised, float riseSeconds);

    bool holding_ = false;
    bool givesGiants_ = false;
    int trainCount = 0;
};

}  // namespace game
