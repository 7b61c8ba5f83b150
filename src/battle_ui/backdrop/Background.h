#pragma once

#include <string>

#include "foundation/Singleton.h"

namespace game {

// The scenery behind the battle, built from Templates/Maps.json.
class Background : public SingletonComponent<Background> {
public:
    // The map of that id, or the chapter's own in the battle against its final boss.
    void SetMap(int mapId);

private:
    void Build(const std::string& name, const Config& map);
};

}  // namespace game
