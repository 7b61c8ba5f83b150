#pragma once

#include <string>
#include <string_view>

namespace services {

// A square PNG of the arms that go with a name. The same name always bears the same arms.
std::string DrawCoatOfArms(std::string_view name);

}  // namespace services
