#pragma once

#include <string>
#include <vector>

#include "foundation/Singleton.h"

namespace game {

// The scenery behind the battle, built from Templates/Maps.json.
class Background : public SingletonComponent<Background> {
public:
    // The map of that id, or the chapter's own in the battle against its final boss.
    void SetMap(int mapId);

    // The map of that name in Templates/Maps.json, for a scene outside battle.
    void ShowMap(const std::string& name);

    // The pictures of the map of that id that span the field, which take long to draw.
    static std::vector<std::string> WidePictures(int mapId);

    // Has the wide pictures of the map of that id drawn ahead on every frame for as long as `owner` lives, so that
    // the battle that a fade leads to finds its field ready.
    static Task DrawAhead(const Owner& owner, int mapId);

private:
    void Build(const std::string& name, const Config& map);
};

}  // namespace game
