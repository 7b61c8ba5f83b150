#pragma once

// The parts of the engine that all game code speaks in.

#include "engine/core/Log.h"
#include "engine/core/Names.h"
#include "engine/core/Text.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Tween.h"
#include "engine/scene/World.h"

namespace game {

using namespace engine;

}  // namespace game
