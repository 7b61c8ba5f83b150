#pragma once

#include "foundation/GlobalSetting.h"
#include "foundation/Singleton.h"
#include "units/UnitType.h"

namespace game {

// Tells the badges when the wallet or the screen changes, and says whether anything in the army can be bought.
class NotificationIngameManager : public SingletonComponent<NotificationIngameManager> {
public:
    Event<> EvtGoldChange;
    Event<> EvtGemChange;
    Event<> EvtChangeScene;
    Event<> GetFreeCoinEvent;  // a free-gold video has paid out

    // Whether the wallet holds the skin's price in its currency, owned or not.
    static bool CheckSkinPrice(UnitSkin skin);
    static bool CheckAllSkin();

    // A rough affordability test by the stored level alone: 200 for each level and 100 more, below level 59.
    static bool CheckUnitUpgradePrice(UnitType type);
    static bool CheckAllUnit();

    void HandleGoldChange() const { EvtGoldChange.Raise(); }
    void HandleGemChange() const { EvtGemChange.Raise(); }
    void HandleChangeScene() const { EvtChangeScene.Raise(); }

    void OnCreate() override;
};

}  // namespace game
