#pragma once

#include "foundation/Prelude.h"

namespace game {

// Keeps what stands on a painting in its place on it. The painting covers the screen, so it is scaled up and cropped
// as the window changes shape; a group of the painting's size with this component is scaled alike, and its children
// are placed in the painting's own pixels.
class PaintingFrame : public Component {
public:
    void Configure(const Config& fields) override;
    void OnLateUpdate() override;

private:
    Vec2 paintingSize{0};
};

}  // namespace game
