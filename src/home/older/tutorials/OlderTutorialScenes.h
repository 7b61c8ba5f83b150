#pragma once

namespace game {

class Catalogue;

// The lessons of the earlier screens, each in a scene of its own that a developer opens by name.
void RegisterOlderTutorials(Catalogue& catalogue);

}  // namespace game
