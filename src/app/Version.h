#pragma once

#include <string_view>

namespace game {

constexpr std::string_view kProductName = "plinthfall";

// The version of the CMake project.
std::string_view AppVersion();

}  // namespace game
