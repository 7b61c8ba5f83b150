#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/View.h"
#include "foundation/Prelude.h"
#include "units/UnitType.h"

namespace engine {
class Skeleton;
}

namespace game {

class SkinStatueBase;

// A live figure on a stage, with its name, its level and three lines of stats: the layout "progression/UnitCard".
class UnitCard : public View {
public:
    enum Line { kHealth, kAttack, kThird };
    using Lines = std::array<std::string, 3>;  // an empty line is left out

    void ShowUnit(UnitType type, UnitSkin skin, Lines lines, bool isEnemy = false);
    void ShowStatue(const SkinStatueBase& skin, Lines lines);
    void SetHeading(std::string name, std::string level);

    // Adds the two buttons that switch between the shown mage's stats and these of its minions.
    void OfferMinionPage(Lines lines);

    // Draws the eye to a line that has changed.
    void Pulse(Line line);

    // The flourish after a purchase.
    void Celebrate();

    // Lets texts rise from the figure and vanish, one after another. An empty one only takes its turn.
    // Whatever is left of the earlier texts is dropped.
    void Float(std::vector<std::string> texts);

    void OnCreate() override;

private:
    void ShowPage(bool ofMinions);
    void ShowLines(const Lines& lines);
    Routine FloatInTurn(std::vector<std::string> texts);
    void PlayEffect(const char* name, std::string_view clip);

    Lines lines_;
    Lines minionLines_;
    std::array<Task, 3> pulses_;
    Task floating_;
};

// Dresses a preview and lets it idle.
void PreviewUnit(Skeleton& figure, UnitType type, UnitSkin skin, bool isEnemy = false);
void PreviewStatue(Skeleton& figure, const std::string& skeletonSkinName);

}  // namespace game
