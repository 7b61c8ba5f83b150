#pragma once

#include <string>

#include "battle_ui/rewards/GameReward.h"
#include "foundation/SingletonView.h"

namespace game {

// Keeps a label counting towards the wallet's gold or gems.
// Fields: "currency" (GOLD or GEM) and "label" (its name; the component's own node when absent).
class TextCurrency : public View {
public:
    void Configure(const Config& fields) override;
    void OnCreate() override;
    void OnEnable() override;

private:
    int Balance() const;
    void CountTo(int balance);
    void Display(int amount);

    REWARDTYPE type = REWARDTYPE::GOLD;
    std::string tvValue;
    int shown_ = 0;
    Task count_;
};

// Pulses a gem icon on request.
class IconGem : public SingletonComponent<IconGem> {
public:
    Event<> scaleIconGem;

    void Scale();

    void OnEnable() override;
    void OnDisable() override { scaleIconGem.Unsubscribe(*this); }
};

// The currency HUD's own behaviour: it rings when the wallet changes and opens the settings.
class HUDManager : public SingletonView<HUDManager> {
public:
    void OnSettingsClick() const;
    void HandleGoldChange() const;
    void HandleGemChange() const;

    void OnStart() override;
};

// The gold and gems inside a popup, with the ways to the shop. In a layout it is <Wallet>.
class HUDinPopup : public View {
public:
    void AddCoin() const;
    void AddGem() const;

    void OnCreate() override;

private:
    void Refresh() const;
};

}  // namespace game
