#pragma once

#include "shop/packs/OfferPack.h"

namespace game {

// Takes a pack: its grant runs at once and, for the packs with a grant of their own, the pack-taken popup names it.
// A remove-ads or skin pack that was taken before grants its reward list like any other; a starter or strength pack
// that was taken before grants nothing.
void TakePack(const OfferPack& pack);

}  // namespace game
