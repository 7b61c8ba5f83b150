#pragma once

#include <filesystem>
#include <string_view>

namespace engine {
class Display;
}

// Contact sheets of the art, drawn as the game draws it. Both functions need a current world, fill as many pages of
// the display's size as it takes, and give the number of files that they wrote to `folder`.
namespace game {

// For each rig whose name starts with `prefix`: all of its skins, and a row of poses from each of its clips.
int DrawRigSheets(engine::Display& display, const std::filesystem::path& folder, std::string_view prefix = "");

// A row of moments from the life of each template in Templates/effects/ whose name starts with `prefix`.
int DrawEffectSheets(engine::Display& display, const std::filesystem::path& folder, std::string_view prefix = "");

}  // namespace game
