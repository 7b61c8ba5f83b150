#pragma once

#include "engine/ui/View.h"
#include "foundation/Prelude.h"
#include "units/UnitType.h"

namespace game {

class SkinUnitPanel;

// The lesson of the skin screen: under a mask, the player picks the archer's silver skin and takes it for free.
// The mask carries its own copies of the card and of the buy button, which lie exactly over the screen's.
class SkinTutorial : public View {
public:
    static constexpr UnitType kUnit = UnitType::ARCHER;
    static constexpr UnitSkin kGift = UnitSkin::SILVER;

    static bool IsDue();

    // The archer's tab must be open.
    void Begin(const View& screen, SkinUnitPanel& panel);

private:
    void ShowTutorial();
    void ShowTutorialBuySkin();
    void OnTutorialSkinClick();
    void PlaceOver(std::string_view name, const Node& original);

    const View* screen_ = nullptr;
    SkinUnitPanel* panel_ = nullptr;
};

}  // namespace game
