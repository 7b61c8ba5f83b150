#pragma once

#include "engine/ui/View.h"
#include "foundation/Prelude.h"
#include "shop/packs/OfferPack.h"

namespace game {

// A pack's picture, name, contents and details, in the parts "picture", "packTitle", "rewards" and "details".
void ShowPackContents(const View& view, const OfferPack& pack);

// The card of one offer pack, in the shop: a tap on "btnTake" takes it. The cards of packs that may not be taken
// again hide themselves.
class OfferPackShop : public View {
public:
    OfferPack pack;

    void Init(OfferPack shown);
    void OnBuyClick() const;

    // Hides the card when its pack may not be taken again.
    void ResetStat();

    void OnCreate() override;
};

}  // namespace game
