/*
 * Decides which offer packs have a button, how long it counts down and which popup opens by
 * itself. Open() takes the skin pack named in the settings, then strength and starter, through
 * UpdatePack, which makes or renews a saved end time and shows the button while that end lies
 * ahead. Buttons shown on the home screen are gathered in currentPacks, from which PopupPack draws
 * after the updates. The skin pack's name, the end times and the taken flags are kept in the
 * settings, while GlobalSetting holds the mark that a popup has opened.
 */
#include "shop/offers/LimitedOfferSchedule.h"

#include <array>

#include "engine/storage/Settings.h"
#include "foundation/GlobalSetting.h"
#include "foundation/analytics/GlobalEventManager.h"
#include "foundation/language/GameLanguage.h"
#include "foundation/saving/Saved.h"
#include "foundation/util/Durations.h"
#include "foundation/widgets/Countdown.h"
#include "home/story/ChapterData.h"
#include "shop/packs/OfferPack.h"
#include "shop/packs/TimedPackPopups.h"

namespace game {

// One pack's place in the schedule: its taken flag, whose key + "_TIME" holds the end of its window.
struct LimitedOfferSchedule::Offer {
    const char* flag;
    const char* labelKey;
    const char* button;
    const char* label;
    const char* press;
    // The tracking location on the home screen; the one below serves the chapter screen, and the
    // two differ for the starter pack.
    const char* location;
    const char* chapterLocation;
    void (*openPopup)();

    std::string EndKey() const { return std::string(flag) + "_TIME"; }
};

namespace {

using Offer = LimitedOfferSchedule::Offer;
using namespace std::chrono_literals;

constexpr auto kWindow = 72h;
constexpr auto kRestAfterWindow = 6h;
constexpr char kCurrentPack[] = "CURRENT_PACK";
constexpr char kCountdownColour[] = "<color=#FF0C00>";

// The level whose win brings the skin packs on offer.
constexpr int kSkinPackChapter = 1;
constexpr int kSkinPackLevel = 4;

// Gives the popup classes one plain function type, so that the constant tables can hold them; the
// popup is asked for when the function runs.
template <class Popup>
void Open() {
    Popup::Instance().Show();
}

constexpr Offer kStrength{PackFlag::STRENGTH,  "shop_strength_pack", "infinityPackButton", "strenghPackTime",
                          "open_limited_pack", "pack_strength",      "pack_strength",      &Open<PopupLimitedPack>};
constexpr Offer kStarter{PackFlag::STARTER,   "shop_starter_pack", "starterPackButton", "starterPackTime",
                         "open_starter_pack", "starter",           "pack_starter",      &Open<PopupLimitedStarterPack>};
constexpr std::array kSkinPacks{
    Offer{PackFlag::FIRE, "shop_fire_pack", "firePackButton", "firePackTime", "open_fire_pack", "pack_fire",
          "pack_fire", &Open<PopupFirePack>},
    Offer{PackFlag::STONE, "shop_stone_pack", "stonePackButton", "stonePackTime", "open_stone_pack", "pack_stone",
          "pack_stone", &Open<PopupStonePack>},
    Offer{PackFlag::LEAF, "shop_leaf_pack", "leafPackButton", "leafPackTime", "open_leaf_pack", "pack_leaf",
          "pack_leaf", &Open<PopupLeafPack>},
    Offer{PackFlag::DIAMOND, "shop_diamond_pack", "diamondPackButton", "diamondPackTime", "open_diamond_pack",
          "pack_diamond", "pack_diamond", &Open<PopupDiamondPack>},
};

const Offer* FindSkinPack(std::string_view flag) {
    for (const Offer& offer : kSkinPacks) {
        if (offer.flag == flag) return &offer;
    }
    return nullptr;
}

const Offer* FindOffer(std::string_view flag) {
    for (const Offer* offer : {&kStrength, &kStarter}) {
        if (offer->flag == flag) return offer;
    }
    return FindSkinPack(flag);
}

bool SkinPacksOnOffer() {
    return ChapterData::Instance().IsLevelUnlockedIn(kSkinPackChapter, kSkinPackLevel, STORYMODE::NORMAL);
}

std::chrono::seconds Until(DateTime end) {
    return std::chrono::duration_cast<std::chrono::seconds>(end - Now());
}

}  // namespace

void LimitedOfferSchedule::OnCreate() {
    for (const Offer* offer : {&kStrength, &kStarter}) OnTap(offer->button, [this, offer] { OnPackClick(*offer); });
    // The handler keeps a reference to an element of kSkinPacks, which outlives the loop; the loop
    // above copies its pointer instead, as that variable does not.
    for (const Offer& offer : kSkinPacks) OnTap(offer.button, [this, &offer] { OnPackClick(offer); });
    for (const Offer* offer : {&kStrength, &kStarter}) SetVisible(offer->button, false);
    for (const Offer& offer : kSkinPacks) SetVisible(offer.button, false);
    ShowPackLayout();
}

void LimitedOfferSchedule::Open() {
    // Without this, a second opening would list the same packs twice and tilt the draw in
    // PopupPack.
    currentPacks.clear();
    if (SkinPacksOnOffer()) CheckCurrentPack();
    UpdatePack(kStrength);
    UpdatePack(kStarter);
    if (OnHome()) PopupPack();
    ShowPackLayout();
}

// A button that shows again counts down at once, and one whose window has ended stays hidden, as the next tick would
// hide it.
void LimitedOfferSchedule::ResetOfferPack() {
    for (const Offer* offer : {&kStrength, &kStarter}) {
        const std::optional<DateTime> end = LoadDate(offer->EndKey());
        // A pack with no saved end stays hidden here, because making windows is left to Open().
        const bool onOffer = !IsPackTaken(offer->flag) && end && *end >= Now();
        SetVisible(offer->button, onOffer);
        if (onOffer) RunCountdown(*offer, *end);
    }
    for (const Offer& offer : kSkinPacks) SetVisible(offer.button, false);
    ShowPackLayout();
}

void LimitedOfferSchedule::ResetOnOpenScreen() {
    const GAMESCREEN screen = GlobalSetting::Instance().SCREEN();
    if (screen != GAMESCREEN::HOME && screen != GAMESCREEN::CHAPTER) return;
    if (auto* schedule = World::Current().Find<LimitedOfferSchedule>()) schedule->ResetOfferPack();
}

// A kept name of no skin pack is drawn again, as a missing one is, so that the offers go on.
void LimitedOfferSchedule::CheckCurrentPack() {
    const std::string current = The<Settings>().GetString(kCurrentPack);
    if (const Offer* offer = FindSkinPack(current)) {
        return UpdatePack(*offer, [this](bool isReset) { RandomPack(isReset); });
    }
    if (!current.empty()) Log::Warning("[SAVE] The pack on offer, {}, is no skin pack, and is drawn again", current);
    RandomPack(false);
    // RandomPack reports its draw through the saved name, so it is read back here. No callback is
    // passed, so renewing this pack's old window does not set off a second draw.
    if (const Offer* drawn = FindSkinPack(The<Settings>().GetString(kCurrentPack))) UpdatePack(*drawn);
}

// onReset gets true when the pack is taken, and this call then shows no button for it or its
// replacement. It gets false when an ended window is renewed: this pack still shows, while another
// may already be named for the next opening.
void LimitedOfferSchedule::UpdatePack(const Offer& offer, const std::function<void(bool)>& onReset) {
    if (IsPackTaken(offer.flag)) {
        if (onReset) onReset(true);
        return;
    }
    const std::string endKey = offer.EndKey();
    if (!The<Settings>().HasKey(endKey)) SaveDate(endKey, Now() + kWindow);

    // An end time that cannot be read counts as one long past, so that a new window takes its place.
    std::optional<DateTime> end = LoadDate(endKey);
    // A window started at hour 0 ends at hour 72. An opening at hour 75 neither shows nor renews
    // it, and one at hour 78 or later starts a new window of 72 hours from that moment.
    if (!end || *end - Now() <= -kRestAfterWindow) {
        end = Now() + kWindow;
        SaveDate(endKey, *end);
        if (onReset) onReset(false);
    }
    if (*end >= Now()) ShowButton(offer, *end);
}

// The countdown follows the end time of the pack whose button it is, whatever pack is named for the next opening.
void LimitedOfferSchedule::ShowButton(const Offer& offer, DateTime end) {
    SetVisible(offer.button, true);
    if (OnHome()) currentPacks.emplace_back(offer.flag);
    RunCountdown(offer, end);
}

void LimitedOfferSchedule::RunCountdown(const Offer& offer, DateTime end) {
    const auto wording = [key = offer.labelKey](std::chrono::seconds left) {
        return Localize(key) + " \n " + kCountdownColour + FormatDays(left) + "</color>";
    };
    Countdown::Run(
        Child(offer.label), [end] { return Until(end); }, wording,
        [this, button = offer.button] { SetVisible(button, false); });
}

void LimitedOfferSchedule::RandomPack(bool isReset) {
    std::vector<const Offer*> candidates;
    for (const Offer& offer : kSkinPacks) {
        if (!IsPackTaken(offer.flag)) candidates.push_back(&offer);
    }
    // Once every skin pack is taken there is nothing left to index, and the name is cleared.
    if (candidates.empty()) {
        The<Settings>().SetString(kCurrentPack, "");
        return;
    }
    const Offer& drawn = *candidates[RandomInt(0, static_cast<int>(candidates.size()))];
    The<Settings>().SetString(kCurrentPack, drawn.flag);
    // A pack that replaces a taken one gets its window now; otherwise UpdatePack makes it when the
    // pack's turn comes. An end already saved is kept, even a past one, for UpdatePack to judge.
    if (isReset && !The<Settings>().HasKey(drawn.EndKey())) SaveDate(drawn.EndKey(), Now() + kWindow);
}

void LimitedOfferSchedule::PopupPack() {
    GlobalSetting& app = GlobalSetting::Instance();
    if (app.CheckStatus(PLAYER_STATUS::PLAYING_TOURNAMENT) || app.PackDisplay) return;
    // PackDisplay stays false here, so a later opening in this run can still bring up a popup.
    if (currentPacks.empty()) {
        The<Settings>().SetString(kCurrentPack, "");
        return;
    }
    app.PackDisplay = true;
    const std::string& drawn = currentPacks[RandomInt(0, static_cast<int>(currentPacks.size()))];
    if (const Offer* offer = FindOffer(drawn)) offer->openPopup();
}

void LimitedOfferSchedule::OnPackClick(const Offer& offer) const {
    offer.openPopup();
    GlobalEventManager::Instance().OnButtonClick(offer.press);
    GlobalEventManager::Instance().OnClickTracking(OnHome() ? offer.location : offer.chapterLocation);
}

void LimitedOfferSchedule::ShowPackLayout() {
    // Skin pack buttons do not count, and the result holds for the moment of the call, so it comes
    // after the buttons are set.
    SetVisible("packLayout", IsVisible(kStrength.button) || IsVisible(kStarter.button));
}

bool LimitedOfferSchedule::OnHome() const {
    // Any screen but the chapter screen counts as home, unlike in ResetOnOpenScreen, which checks
    // for both.
    return GlobalSetting::Instance().SCREEN() != GAMESCREEN::CHAPTER;
}

}  // namespace game
