#pragma once

#include "engine/ui/View.h"
#include "foundation/Singleton.h"

namespace game {

// A scene's manager that also drives a layout.
template <class T>
using SingletonView = SingletonComponent<T, View>;

}  // namespace game
