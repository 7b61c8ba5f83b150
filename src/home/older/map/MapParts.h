#pragma once

#include <string>
#include <vector>

#include "engine/ui/View.h"
#include "foundation/Prelude.h"

namespace game {

// The input lock of a menu tutorial on the level map. While it is on, the map's shortcuts are off and only the flag
// of the level to play answers.
class LockScreen : public Component {
public:
    void Configure(const Config& fields) override { fields.Read("buttons", buttons); }
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetButtonsInteractable(bool interactable) const;

    std::vector<std::string> buttons;  // of the map's layout
};

// Arrows at the edges of the screen towards the level to play, once the map has grown past its first screen.
class ArrowToHighest : public View {
public:
    static constexpr int kShownFromLevel = 3;

    void OnStart() override;
    void OnUpdate() override;
};

// The wallet on the level map. A tap leads home, where the shop is.
class BarInSelecMap : public View {
public:
    enum class TypeBar { Gem, Gold };

    void Configure(const Config& fields) override { fields.Read("typeBar", typeBar); }
    void OnCreate() override;
    void HandleOnClick() const;

private:
    TypeBar typeBar = TypeBar::Gem;
};

}  // namespace game
