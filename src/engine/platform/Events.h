#pragma once

#include "engine/core/Math.h"

union SDL_Event;

namespace engine {

class Input;

// Passes on a mouse, touch or keyboard event. The window measures `points`, and its picture `pixels`.
void FeedEvent(const SDL_Event& event, Vec2 points, Vec2 pixels, Input& input);

}  // namespace engine
