#pragma once

#include <string>

#include "foundation/popups/SingletonPopup.h"
#include "online/backend/PlayFapManager.h"

namespace game {

// The account popup: login, logout and a manual save. After a login it settles whose progress counts, the device's or
// the cloud's, and asks the player when both have some.
class PopupFacebookProfile final : public SingletonPopup<PopupFacebookProfile> {
public:
    void Configure(const Config& fields) override { fields.Read("timeout", timeout); }
    void OnCreate() override;

    void Show(Action callback = {});

    // Opens on the choice between the device's copy and the one that `dictData` sums up.
    void ShowWarningPopup(const UserData& dictData);

    void Hide() override;
    void OnClickFacebookLogin();

private:
    void OnClickFacebookLogout();
    void SendFacebookUserData();
    void OnClickReloadFacebookData(bool isServer);
    void OnFacebookLoginSuccess(bool isValidAccount, bool isNewAccount, bool isFirstTimeLoginWithFacebook);
    void OnFacebookLoginError();

    void CompareCopies(bool isValidAccount);
    void TakeCloudCopy();
    void LinkToFacebookAccount();
    Routine HideOncePictureIsKnown();

    void ShowLoading(bool isLoading, const std::string& textKey = "");
    void ShowButton(bool isLogin);
    void ShowAccount();
    void ShowWarning(bool isWarning, const UserData& dictData = {});

    float timeout = 0;  // seconds that a logout may take before the error shows
    Task waiting_;
};

}  // namespace game
