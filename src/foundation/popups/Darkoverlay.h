#pragma once

#include "foundation/Prelude.h"

namespace game {

// Makes a full-screen button a dimming layer that the analytics hub switches and hears the taps of.
class Darkoverlay : public Component {
public:
    void OnStart() override;
};

}  // namespace game
