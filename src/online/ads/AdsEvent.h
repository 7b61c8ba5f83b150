#pragma once

#include <functional>

#include "engine/core/Owner.h"

// The callback types of the ads code. An empty callback is skipped.
namespace game::AdsEvent {

using NoParamEvent = engine::Action;
using BoolEvent = std::function<void(bool)>;

}  // namespace game::AdsEvent
