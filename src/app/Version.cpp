/*
 * Hands out the version text that the build defines as APP_VERSION.
 */
#include "app/Version.h"

namespace game {

std::string_view AppVersion() {
    return APP_VERSION;
}

}  // namespace game
