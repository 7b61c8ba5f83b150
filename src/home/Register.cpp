#include "foundation/Catalogue.h"
#include "home/story/ChapterData.h"

namespace game {

void RegisterHome(Catalogue& catalogue) {
    catalogue.AddComponents<ChapterData>();
}

}  // namespace game
