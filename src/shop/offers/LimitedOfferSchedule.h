#pragma once

#include <string>
#include <vector>

#include "engine/ui/View.h"
#include "foundation/Prelude.h"

namespace game {

// The offer windows of the home and chapter screens: the strength and starter packs, each with its own window, and
// one skin pack that rotates among those not yet taken. A window lasts three days; once it has been over for six
// hours, the next opening of either screen starts another. Windows live only as saved end times, made and renewed
// by Open(); the buttons' countdowns hide them when they run out. A taken pack is never offered again.
//
// It stands on the strip of pack buttons (layout "shop/OfferButtons"), which a screen includes; the screen calls
// Open() as it opens, at the point where its other popups may follow.
class LimitedOfferSchedule : public View {
public:
    struct Offer;  // one pack's place in the schedule

    // Runs the windows, shows the buttons of the packs on offer and, on the home screen, opens one offer popup if
    // none has opened by itself in this run.
    void Open();

    // After a pack is taken: the strength and starter buttons while they are on offer, and no skin pack.
    void ResetOfferPack();

    // ResetOfferPack() of the home or chapter screen, if one of them is open.
    static void ResetOnOpenScreen();

    // The keys of the packs whose button showed when the screen opened: skin pack, strength, starter.
    const std::vector<std::string>& CurrentPacks() const { return currentPacks; }

    void OnCreate() override;

private:
    void CheckCurrentPack();
    void UpdatePack(const Offer& offer, const std::function<void(bool)>& onReset = {});
    void RandomPack(bool isReset);
    void PopupPack();
    void ShowButton(const Offer& offer, DateTime end);
    void RunCountdown(const Offer& offer, DateTime end);
    void OnPackClick(const Offer& offer) const;
    void ShowPackLayout();
    bool OnHome() const;

    std::vector<std::string> currentPacks;
};

}  // namespace game
