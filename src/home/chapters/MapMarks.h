#pragma once

#include <string>
#include <vector>

#include "engine/ui/View.h"
#include "foundation/Prelude.h"

// The small pieces of the chapter screen that look after themselves.
namespace game {

// The dots under the chapter pages, one a page; the current page's dot is the bright one.
class ChapterPosition : public View {
public:
    void SelectChapter(int index) const;

    void Configure(const Config& fields) override;
    void OnCreate() override;

private:
    std::vector<Node*> points;
    std::vector<std::string> pointSprite;  // normal, current
};

// The way into the endless ladder, which shows only once the player has been through its first rung and the
// tutorial levels.
class ButtonCampaign : public Component {
public:
    void OnCreate() override;
};

// The slow rise and stretch of a boss's portrait over its level, each at its own pace.
class BossIconAnimation : public Component {
public:
    static constexpr float kRise = 12;
    static constexpr float kStretch = 0.04f;

    void OnCreate() override;
    void OnUpdate() override;

private:
    float seconds_ = 1;  // of one way up or down
    float clock_ = 0;
    float restHeight_ = 0;  // where the layout put it
};

}  // namespace game
