#pragma once

#include <functional>
#include <string>

#include "foundation/Prelude.h"

namespace game::GetRemoteTexture {

// Downloads the picture at an http or https address and hands `done` the name of its sprite, which is empty when there
// is no such picture.
Task Get(const Owner& owner, const std::string& url, std::function<void(const std::string&)> done);

}  // namespace game::GetRemoteTexture
