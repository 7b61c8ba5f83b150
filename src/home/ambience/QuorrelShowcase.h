#pragma once

#include <string>
#include <vector>

#include "foundation/Prelude.h"

namespace game {

// A unit put on show: it loops one clip in a chosen mix of skins and a tint, and does nothing else.
class QuorrelShowcase : public Component {
public:
    // Starts the figure again from its rest pose, as after a change of look.
    void Reload();

    void Configure(const Config& fields) override;
    void OnStart() override { Reload(); }

private:
    Color color;  // white, which tints nothing
    std::vector<std::string> skinMix;
    std::string animationShowcase;
};

}  // namespace game
