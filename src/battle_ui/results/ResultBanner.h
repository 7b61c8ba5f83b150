#pragma once

#include <string>

#include "engine/ui/View.h"
#include "foundation/Prelude.h"

namespace game {

// A banner that plays its entrance and then loops. Its figure is the widget "_bannerGraphic".
class ResultBanner : public View {
public:
    void Configure(const Config& fields) override;

    void Show();
    void Hide() const { GetNode().SetActive(false); }

    void OnUpdate() override;

private:
    void PoseWord();

    double shownAt_ = 0;
    bool landing_ = false;
    std::string _animStart = "start";
    std::string _animLoop = "loop";
};

using WinScreen = ResultBanner;
using LoseScreen = ResultBanner;

}  // namespace game
