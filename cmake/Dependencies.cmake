# The Debian libraries (packages.txt lists them), and one precompiled header of the slow ones.

find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL REQUIRED sdl2 SDL2_image SDL2_ttf SDL2_mixer)
foreach(package SQLite3 CURL nlohmann_json pugixml fmt spdlog CLI11 glm)
    find_package(${package} REQUIRED)
endforeach()

add_library(general_libraries INTERFACE)
add_library(Libraries::General ALIAS general_libraries)
target_include_directories(general_libraries INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(general_libraries INTERFACE fmt::fmt nlohmann_json::nlohmann_json glm::glm pugixml::pugixml)

add_library(platform_libraries INTERFACE)
add_library(Libraries::Platform ALIAS platform_libraries)
# SDL's own macros are left out: the precompiled header is reused only where macros agree.
target_include_directories(platform_libraries SYSTEM INTERFACE ${SDL_INCLUDE_DIRS})
target_link_libraries(platform_libraries INTERFACE ${SDL_LIBRARIES} SQLite::SQLite3 CURL::libcurl spdlog::spdlog)

set(PRECOMPILED_HEADERS <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map>
    <memory> <optional> <random> <ranges> <set> <span> <string> <unordered_map> <variant> <vector>
    <fmt/format.h> <glm/common.hpp> <glm/geometric.hpp> <glm/vec2.hpp> <nlohmann/json.hpp>)
file(CONFIGURE OUTPUT precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_link_libraries(precompiled PRIVATE Libraries::General)
target_precompile_headers(precompiled PRIVATE ${PRECOMPILED_HEADERS})
