#pragma once

#include <string>

#include "units/base/UnitBase.h"

namespace engine {
class TextRenderer;
}

namespace game {

class StatueRuin;
class StatueShield;

// The statue at each end of the field. It is a unit that never moves: it pays its side's income, and its fall ends
// the battle. The enemy's calls for reinforcements, once, when it is badly hurt.
class Goal : public UnitBase {
public:
    static constexpr int TIME_EXTRA_TO_EARN = 30;

    bool reinforcementCalled = false;
    bool activeImmotal = false;  // hits are ignored
    bool inDanger = false;       // the alarm of the first hit has been given

    void Configure(const Config& fields) override;
    void OnCreate() override;
    void OnUpdate() override;

    void Spawn(const SpawnArgs& args) override;
    void ResetScale() override;
    void SetPosition(float px, float py, float pz) override;
    void UpdateUnitBehaviour() override {}
    void Hit(float blow, UnitBase& source, bool knock, bool counter, bool enableBlood) override;
    void Kill(UnitBase* source, bool knock, bool withDivinePunishment) override;

    // The enemy's statue takes the figure of that name, the player's the plinth of its upgrade level.
    void SetSkin(const std::string& skinName);
    void SetSkinLikePlayer();

    // Shows the shield once the reinforcement panel is gone; for a moment only, unless the statue is immune.
    void ShowShield();
    void ActiveStatueDefense(float duration);

    // From now on pays `value` more to its side every five seconds.
    void UpdateGoldBonus(int value);

private:
    std::string SideName() const;
    int MaxHealth() const;
    void ApplyStatueSkin();
    void WearFigure(const std::string& skinName);
    void ShowHit();
    void CallReinforcementsIfDue();
    void HandleCountTime();
    Routine ShowShieldAfterPanel();

    Names _playerGoalSkinList;
    std::string figure_;
    std::string plinth_;
    std::string destroySFX;
    TextRenderer* tvName = nullptr;
    StatueShield* shield = nullptr;
    StatueRuin* ruin_ = nullptr;
    float immotaltime = 0;
    int tempTimeExtraEarn = 0;
};

}  // namespace game
