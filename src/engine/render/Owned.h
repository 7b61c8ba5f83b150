#pragma once

#include <memory>

namespace engine {

// Owns an object of a C library, which the function `Free` releases.
template <class T, auto Free>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

}  // namespace engine
