#pragma once

// What the progression screens do to the rest of the game as they open, close or find the player short.
namespace game {

// Brings up the currency HUD, and hides the level-confirm popup if the screen is opened from it.
void EnterProgressionScreen();

// Reports the new power score. On the older level map the currency HUD goes again.
void LeaveProgressionScreen();

// Shows the level-confirm popup again, if it is open, with its avatars up to date.
void RestoreConfirmPopup();

// For an upgrade: the starter pack while it is on offer, else the shop's gold.
void OfferGold();

// For a skin: the starter pack while it is on offer, else a notice.
void OfferSkinFunds();

// For the older skin card: the starter pack while it is on offer, else the shop at gems or at gold.
void OfferCurrency(bool isGem);

// The ways to the pack that opens the third talent slots. Neither interrupts a tutorial.
void OpenShopPacks();
void OfferStrengthPack();

}  // namespace game
