#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Config.h"
#include "engine/render/Painter.h"

namespace engine {

// One kind of particle in a particle system: how many come, where they start, and how they fly, turn and fade.
// Lengths are world units. Each Vec2 but `offset` and `area` is a range from which every particle draws.
struct Emitter {
    std::vector<const Sprite*> sprites;
    std::vector<Color> colors{Color{}};
    Blend blend = Blend::Normal;

    float delay = 0;
    int burst = 0;   // at the start
    float rate = 0;  // in a second, from then on
    Vec2 life{1};

    Vec2 offset{0};
    Vec2 area{0};        // the half-axes of the ellipse in which they start
    Vec2 angle{0, 360};  // of the flight
    Vec2 speed{0};
    float gravity = 0;
    float drag = 0;
    float squash = 1;  // flattens the flight, for what spreads over the ground
    float sway = 0;

    Vec2 size{1};       // the sprite's width
    float flatten = 1;  // the sprite's height as a share, for what lies on the ground
    Vec2 rotation{0};
    Vec2 spin{0};
    bool aligned = false;        // points along its flight
    std::vector<float> grow{1};  // evenly spaced over a life, as is
    std::vector<float> fade{1, 1, 0};

    static Emitter FromConfig(const Config& fields);

    // The particles that are in the air `age` seconds after the start, when emission ends at the age `end` and the
    // burst comes again every `period` seconds until then.
    void Draw(Painter& painter, const Transform& place, Color tint, std::uint32_t seed, double age, double end,
              double period) const;
};

}  // namespace engine
