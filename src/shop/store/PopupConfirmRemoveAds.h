#pragma once

#include "foundation/popups/SingletonPopup.h"
#include "shop/packs/OfferPack.h"

namespace game {

// Says what removing ads does before the pack is taken; the pack is taken once this has gone.
class PopupConfirmRemoveAds : public SingletonPopup<PopupConfirmRemoveAds> {
public:
    void Show(OfferPack removeAds);
    void OnUnderstoodClick();
    void Cancel() { BasePopup::Hide(Action{}); }

    void OnCreate() override;

private:
    OfferPack removeAdsPack;
};

}  // namespace game
