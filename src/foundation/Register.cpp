/*
 * Enters the foundation's own classes in the catalogue: the small addons, then the interface with
 * its screens, then the managers, whose templates can only name them once they are registered.
 */
#include "foundation/addons/Register.h"

#include "foundation/AppConfig.h"
#include "foundation/Catalogue.h"
#include "foundation/GlobalSetting.h"
#include "foundation/data/GameConfig.h"
#include "foundation/language/GameLanguage.h"
#include "foundation/player/DayCheck.h"
#include "foundation/sound/SoundManager.h"

namespace game {

void RegisterFoundation(Catalogue& catalogue) {
    RegisterAddons(catalogue);
    RegisterInterface(catalogue);
    catalogue.AddComponents<AppConfig, DayCheck, GameConfig, GameLanguage, GlobalSetting, SoundManager>();
}

}  // namespace game
