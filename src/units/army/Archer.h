#pragma once

#include "units/army/Soldier.h"
#include "units/missiles/Bow.h"

namespace game {

// The army's bowman. He picks off swordmen and giants first, and in an arrow rain looses four weaker arrows at once.
class Archer : public Soldier {
public:
    Archer();

    void Configure(const Config& fields) override;
    void Spawn(const SpawnArgs& args) override;
    void OnActionEvent(std::string_view event) override;
    UnitBase* FindSuitableEnemy() override;
    void ArcherRain(float duration) override;

    // For this life only.
    void SetArrowTemplate(std::string name) { bow_.arrowTemplate = std::move(name); }

private:
    Bow bow_;
    std::string plainArrow_;
    bool isArcherRainActive = false;
    Task crnArcherRain;
};

}  // namespace game
