/*
 * Keeps a copy of the remove-ads pack while the player reads what it does, and takes it only when
 * they confirm.
 */
#include "shop/store/PopupConfirmRemoveAds.h"

#include "shop/packs/PackGrants.h"

namespace game {

void PopupConfirmRemoveAds::OnCreate() {
    OnTap("btnUnderstood", [this] { OnUnderstoodClick(); });
    OnTap("btnCancel", [this] { Cancel(); });
}

void PopupConfirmRemoveAds::Show(OfferPack removeAds) {
    removeAdsPack = std::move(removeAds);
    BasePopup::Show();
}

void PopupConfirmRemoveAds::OnUnderstoodClick() {
    // The callback carries its own copy of the pack, so it does not depend on the member once the
    // popup is closing.
    BasePopup::Hide([pack = removeAdsPack] { TakePack(pack); });
}

}  // namespace game
