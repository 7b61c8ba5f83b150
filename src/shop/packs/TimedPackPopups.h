#pragma once

#include "foundation/popups/SingletonPopup.h"

namespace game {

// What tells the six timed offer popups apart.
struct TimedPackSetup {
    const char* endKey;          // the end of the offer window, written by the offer schedule
    const char* packID;          // the pack that the take button takes
    bool forced = false;         // the overlay does not close it, and a take refreshes the screen's offer buttons
    bool removeAdsInfo = false;  // it has the button that explains what removing ads does
};

// A popup that offers one pack with a countdown to the end of its window. Its close button slides in after a second,
// so that the offer is seen before it can be closed; every way out goes through Hide().
class TimedPackPopup : public BasePopup {
public:
    void Hide() override;

protected:
    void ShowOffer(const TimedPackSetup& setup);

    // What closing does beyond hiding, for the popup that has more to do.
    virtual void OnClosed() {}

private:
    void Take();
    void ShowTimeLeft();

    const TimedPackSetup* setup_ = nullptr;
};

// The popups themselves, each on its own layout ("shop/PopupLimitedPack" and so on).
template <class T, const TimedPackSetup& Setup>
class TimedPack : public TimedPackPopup {
public:
    static T& Instance() { return SingletonPopup<T>::Instance(); }
    static T* Existing() { return SingletonPopup<T>::Existing(); }

    void Show() { ShowOffer(Setup); }
};

inline constexpr TimedPackSetup kStrengthPopup{"BOUGHT_PACK_1_TIME", "strength", true, true};
inline constexpr TimedPackSetup kStarterPopup{"BOUGHT_PACK_2_TIME", "starter", true, true};
inline constexpr TimedPackSetup kFirePopup{"FIRE_PACK_TIME", "fire_skins"};
inline constexpr TimedPackSetup kStonePopup{"STONE_PACK_TIME", "stone_skins"};
inline constexpr TimedPackSetup kLeafPopup{"LEAF_PACK_TIME", "leaf_skins"};
inline constexpr TimedPackSetup kDiamondPopup{"DIAMOND_PACK_TIME", "diamond_skins"};

// The strength pack opens the third talent slots, so closing it redraws the talents of an open upgrade screen.
class PopupLimitedPack : public TimedPack<PopupLimitedPack, kStrengthPopup> {
protected:
    void OnClosed() override;
};

class PopupLimitedStarterPack : public TimedPack<PopupLimitedStarterPack, kStarterPopup> {};
class PopupFirePack : public TimedPack<PopupFirePack, kFirePopup> {};
class PopupStonePack : public TimedPack<PopupStonePack, kStonePopup> {};
class PopupLeafPack : public TimedPack<PopupLeafPack, kLeafPopup> {};
class PopupDiamondPack : public TimedPack<PopupDiamondPack, kDiamondPopup> {};

}  // namespace game
