#pragma once

#include <string>

#include "foundation/SingletonView.h"

namespace game {

// A short tale told a letter at a time, which ends with a button into the endless ladder. The older level map
// includes it (the layout "home/TutorialEndless") and opens it.
class TutorialEndless : public SingletonView<TutorialEndless> {
public:
    static constexpr float kLetterSeconds = 0.015f;  // of real time

    void ShowStory();

    // The whole tale at once.
    void OnSKip();

    void OnCampaignClick() const;

    bool IsShowAll() const { return isShowAll; }

    void OnCreate() override;

private:
    Routine Typewrite();
    void Finish();

    std::string tmpContent;
    std::string shown_;
    bool isShowAll = false;
    Task typing_;
};

}  // namespace game
