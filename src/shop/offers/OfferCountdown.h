#pragma once

#include "foundation/Prelude.h"

namespace game {

// Counts `label` down to the end of an offer, in red: "Ends in 02:23:59:59". At the end it stays at zero.
void ShowOfferEnd(Node& label, DateTime end);

}  // namespace game
