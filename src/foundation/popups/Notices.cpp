#include "foundation/popups/Notices.h"

#include "foundation/language/GameLanguage.h"
#include "online/account/PopupFacebookProfile.h"

namespace game {
namespace {

constexpr float kLongestLoadingSeconds = 20;

}  // namespace

void PopupNotification::OnCreate() {
    OnTap("buttonComfirm", [this] { Hide(); });
    OnTap("buttonLogin", [this] { LoginFacebook(); });
}

void PopupNotification::Show(std::string title, std::string content, Action callback, bool isNeedLogin) {
    BasePopup::Show();
    SetText("title", std::move(title));
    SetText("content", std::move(content));
    Callback = std::move(callback);
    SetVisible("buttonComfirm", !isNeedLogin);
    SetVisible("buttonLogin", isNeedLogin);
}

void PopupNotification::Hide() {
    BasePopup::Hide(Callback);
}

// The account popup takes over: once it shows, it starts the login, and this notice goes.
void PopupNotification::LoginFacebook() {
    PopupFacebookProfile::Instance().Show(Guarded(*this, [this] {
        PopupFacebookProfile::Instance().OnClickFacebookLogin();
        Hide();
    }));
}

void PopupNotificationWarning::OnCreate() {
    OnTap("btnYes", [this] { OnYesClick(); });
    OnTap("btnNo", [this] { OnNoClick(); });
}

void PopupNotificationWarning::Show(std::string title, std::string content, Action noCallBack, Action yesCallback) {
    No = std::move(noCallBack);
    Yes = std::move(yesCallback);
    SetText("title", std::move(title));
    SetText("tvContent", std::move(content));
    BasePopup::Show();
}

void PopupLoading::Show(std::string title, std::string content, Action callbackShow) {
    SetText("title", std::move(title));
    SetText("tvContent", std::move(content));
    BasePopup::Show(std::move(callbackShow));
    // A time limit, not a step of the notice's coming in: the notice is at rest while it waits.
    Delay(kLongestLoadingSeconds, [this] { Hide(); }).MarkAsTimer();
}

void ShowNotice(const std::string& key, Action callback) {
    PopupNotification::Instance().Show(Localize("notice_title"), Localize(key), std::move(callback));
}

}  // namespace game
