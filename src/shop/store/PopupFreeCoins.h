#pragma once

#include "foundation/popups/SingletonPopup.h"

namespace game {

// A short offer of gold for a video, which counts down and closes by itself. It shares the shop's count of the day's
// free-gold videos.
class PopupFreeCoins : public SingletonPopup<PopupFreeCoins> {
public:
    int cooldown = 10;  // seconds before it closes by itself

    void Show();
    void OnRewardedClick();
    void Skip() { Close(); }
    void Close();

    void Configure(const Config& fields) override { fields.ReadOptional("cooldown", cooldown); }
    void OnCreate() override;

private:
    Routine Count();
    void StartCount();
    void ShowCount() const;

    Task routine;
};

}  // namespace game
