#pragma once

#include "foundation/popups/SingletonPopup.h"
#include "shop/packs/OfferPack.h"

namespace game {

// Says which pack was just taken, with its picture. Both forms run the grant first.
class PopupPackTaken : public SingletonPopup<PopupPackTaken> {
public:
    void Show(PackName name, const Action& grant);

    // For the skin packs: 1 fire, 2 stone, 3 leaf, 4 diamond. Another number opens it with the text unchanged.
    void Show(const Action& grant, int skinPack);

    void OnCreate() override;

private:
    void Open();
};

}  // namespace game
