#pragma once

#include <string>

#include "foundation/Prelude.h"

namespace game {

// Shows a mark wherever the player touches the screen. There is one, which outlives scenes.
class TouchEffectManager : public Component {
public:
    static TouchEffectManager& Instance();

    void Configure(const Config& fields) override { fields.Read("touchEff", touchEff); }
    void OnCreate() override;
    void OnUpdate() override;

    void Init();

private:
    std::string touchEff;
};

}  // namespace game
