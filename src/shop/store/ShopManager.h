#pragma once

#include <string>
#include <vector>

#include "foundation/PlayContext.h"
#include "foundation/popups/SingletonPopup.h"

namespace game {

class OfferPackShop;

// The shop: one sideways scroll of the offer packs, then the gem packs, then gold for gems and gold for videos.
// Closing it offers the free-coins popup while the day still has free gold.
class ShopManager : public SingletonPopup<ShopManager> {
public:
    // 0 is the offer packs, 0.35 and 0.5 the gem packs, 1 the gold.
    void Show(float scrollValue);
    void ScrollTo(float value);
    void Hide() override;

    void OnVideoGoldClick();
    void OnRemoveAdsInfoClick() const;
    void OnRemoveAdsClick() const;

    // Whether it was opened on the home screen; the offer packs look at it while it is open.
    bool IsShownOnHome() const { return scene == GAMESCREEN::HOME; }

    // Hides the cards of the packs that were taken meanwhile.
    void ResetPacks() const;

    void Configure(const Config& fields) override;
    void OnCreate() override;

private:
    void FillPacks();
    void FillGems();
    void FillGold();
    void HandleCountTime();
    void RefreshFreeGold() const;
    void HandleVideoGoldClose();

    std::vector<std::string> packs;
    std::vector<std::string> gemPacks;
    std::vector<Config> goldPacks;
    std::vector<OfferPackShop*> cards;
    OfferPackShop* removeAdsPack = nullptr;
    GAMESCREEN scene = GAMESCREEN::LOADING;
    std::string sceneName;        // the scene that it was opened over
    bool walletWasShown_ = true;  // the currency HUD, as the shop found it
};

}  // namespace game
