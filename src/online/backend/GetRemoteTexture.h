#pragma once

#include <functional>
#include <memory>
#include <string>

#include "foundation/Prelude.h"

namespace engine {
struct Sprite;
}

namespace game {

// A picture that came from outside the game's resources, or none.
using Picture = std::shared_ptr<const Sprite>;

// Data that does not decode is no picture.
Picture DecodePicture(const std::string& bytes);

namespace GetRemoteTexture {

// Hands `done` the picture at an http or https address, or none.
Task Get(const Owner& owner, const std::string& url, std::function<void(Picture)> done);

}  // namespace GetRemoteTexture
}  // namespace game
