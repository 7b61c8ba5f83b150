#pragma once

#include "engine/render/Painter.h"

namespace engine {

// What a widget draws with: the painter, and what the widgets above it have made of its place and opacity.
struct Brush {
    Painter& painter;
    Transform place;
    float alpha = 1;
    bool grey = false;

    Color Tint(Color color) const {
        constexpr Color kDimmed{0.62f, 0.62f, 0.66f, 1};
        return (grey ? color * kDimmed : color).WithAlpha(color.a * alpha);
    }
};

}  // namespace engine
