#pragma once

#include <string>

#include "foundation/popups/SingletonPopup.h"

namespace game {

// A message with one button. Like the other popups here, it takes texts that are already translated.
class PopupNotification : public SingletonPopup<PopupNotification> {
public:
    // `callback` runs after the popup is gone, however it was closed.
    void Show(std::string title, std::string content, Action callback = {}, bool isNeedLogin = false);
    void Hide() override;
    void LoginFacebook();

    void OnCreate() override;

private:
    Action Callback;
};

// A question with a yes and a no.
class PopupNotificationWarning : public SingletonPopup<PopupNotificationWarning> {
public:
    void Show(std::string title, std::string content, Action noCallBack, Action yesCallback);
    void OnYesClick() { Hide(Yes); }
    void OnNoClick() { Hide(No); }

    void OnCreate() override;

private:
    Action Yes;
    Action No;
};

// Asks the player to wait. It gives up by itself after 20 s of game time.
class PopupLoading : public SingletonPopup<PopupLoading> {
public:
    void Show(std::string title, std::string content, Action callbackShow = {});
};

// The notice with the title "notice_title" and the text of `key`.
void ShowNotice(const std::string& key, Action callback = {});

inline void ShowNotEnoughGold(Action callback = {}) {
    ShowNotice("notice_not_enough_coin", std::move(callback));
}

inline void ShowNotEnoughGems(Action callback = {}) {
    ShowNotice("notice_not_enough_gem", std::move(callback));
}

inline void ShowNoNetwork(Action callback = {}) {
    ShowNotice("notice_internet_connection_required", std::move(callback));
}

}  // namespace game
