/*
 * Runs a Countdown on a label, measuring the seconds left from Now() to a fixed end and wording
 * them through the localized text.
 */
#include "shop/offers/OfferCountdown.h"

#include "foundation/language/GameLanguage.h"
#include "foundation/util/Durations.h"
#include "foundation/widgets/Countdown.h"

namespace game {

void ShowOfferEnd(Node& label, DateTime end) {
    Countdown::Run(
        label, [end] { return std::chrono::duration_cast<std::chrono::seconds>(end - Now()); },
        [](std::chrono::seconds left) {
            return "<color=#FF0C00>" + Localize("txt_end_in", FormatDays(left)) + "</color>";
        });
}

}  // namespace game
