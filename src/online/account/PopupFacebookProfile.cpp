/*
 * Shows the account popup and, after a login, settles which copy of the progress is kept. Taps are
 * passed to FacebookLoginManager, whose events come back to OnFacebookLoginSuccess or
 * OnFacebookLoginError. From a success the path leads to uploading the device's copy, loading the
 * cloud's, wiping the device, or asking the player through the warning pane. ShowLoading and
 * ShowWarning switch the panes, and waiting_ holds the timer of a logout or a save, which an error
 * must stop.
 */
#include "online/account/PopupFacebookProfile.h"

#include "engine/storage/Settings.h"
#include "foundation/Const.h"
#include "foundation/GlobalSetting.h"
#include "foundation/effects/EffectUIManager.h"
#include "foundation/language/GameLanguage.h"
#include "foundation/player/PlayerData.h"
#include "online/account/FacebookLoginManager.h"
#include "online/backend/CloudCopy.h"
#include "progression/skins/SkinData.h"

namespace game {
namespace {

constexpr float kPauseSeconds = 1;  // long enough to read what is going on
constexpr float kPicturePollSeconds = 0.1f;

FacebookLoginManager& Login() {
    return FacebookLoginManager::Instance();
}

// Does nothing while no effects manager exists, rather than relying on one being there.
void ShowCurrencyHud(bool shown) {
    if (EffectUIManager* effects = EffectUIManager::Existing()) effects->hUDManager->SetActive(shown);
}

// Only a missing key takes the fallback; a key with an empty value gives the empty text.
std::string ValueOr(const UserData& values, const char* key, const char* fallback) {
    return values.contains(key) ? values.at(key) : fallback;
}

}  // namespace

void PopupFacebookProfile::OnCreate() {
    OnTap("loginFacebookButton", [this] { OnClickFacebookLogin(); });
    OnTap("logoutFacebookButton", [this] { OnClickFacebookLogout(); });
    OnTap("saveButton", [this] { SendFacebookUserData(); });
    OnTap("cancelButton", [this] { Hide(); });
    OnTap("btnDevice", [this] { OnClickReloadFacebookData(false); });
    OnTap("btnCloud", [this] { OnClickReloadFacebookData(true); });

    Login().facebookLoginSuccess.Subscribe(*this, std::bind_front(&PopupFacebookProfile::OnFacebookLoginSuccess, this));
    Login().facebookLoginReloadData.Subscribe(*this, [this](bool /*isReloadData*/) { Hide(); });
    Login().facebookLoginError.Subscribe(*this, [this] { OnFacebookLoginError(); });
}

void PopupFacebookProfile::Show(Action callback) {
    BasePopup::Show(std::move(callback));
    ShowCurrencyHud(false);
    ShowAccount();
    // Comes last, so that offline the error pane stays on top of the account just drawn.
    if (!GlobalSetting::NetworkRequirement()) OnFacebookLoginError();
}

// Show must run first: offline it raises the error, and that takes any warning down again.
void PopupFacebookProfile::ShowWarningPopup(const UserData& dictData) {
    Show();
    ShowLoading(true, "notice_logging");
    ShowWarning(true, dictData);
}

void PopupFacebookProfile::Hide() {
    Login().facebookLoginSuccess.Unsubscribe(*this);
    Login().facebookLoginReloadData.Unsubscribe(*this);
    Login().facebookLoginError.Unsubscribe(*this);
    ShowCurrencyHud(true);
    BasePopup::Hide();
}

void PopupFacebookProfile::OnClickFacebookLogin() {
    ShowLoading(true, "notice_logging");
    Login().OnClickFacebookLogin();
}

// The popup's own timer and the manager's patience both run for `timeout` seconds. Completion
// stops the timer before hiding, so a logout that finished in time cannot turn into an error
// afterwards.
void PopupFacebookProfile::OnClickFacebookLogout() {
    ShowLoading(true, "notice_logging_out");
    waiting_ = RunMethod(timeout, [this] { OnFacebookLoginError(); });
    const auto onComplete = [this] {
        waiting_.Stop();
        Hide();
    };
    Login().OnClickFacebookLogout(Guarded(*this, onComplete), timeout);
}

// The saving notice clears after one second without waiting for the upload. If the upload fails
// sooner, at 0.4 seconds say, OnFacebookLoginError stops that timer, which would otherwise wipe
// the error; a later failure puts the error over the normal content.
void PopupFacebookProfile::SendFacebookUserData() {
    ShowLoading(true, "notice_saving");
    waiting_ = RunMethod(kPauseSeconds, [this] { ShowLoading(false); });
    const auto onEnd = [this](bool complete) {
        if (!complete) OnFacebookLoginError();
    };
    Login().SendFacebookUserData(true, Guarded(*this, onEnd));
}

void PopupFacebookProfile::OnClickReloadFacebookData(bool isServer) {
    ShowLoading(true, isServer ? "notice_logging" : "notice_saving");
    ShowWarning(false);
    RunMethod(kPauseSeconds, [this, isServer] { isServer ? TakeCloudCopy() : LinkToFacebookAccount(); });
}

// A valid account has its copies compared. Otherwise, on a first login with Facebook, a new
// account simply takes the device's progress, while an existing one is compared first. In the
// remaining case an existing account loads its cloud copy and a new one starts from nothing.
void PopupFacebookProfile::OnFacebookLoginSuccess(bool isValidAccount, bool isNewAccount,
                                                  bool isFirstTimeLoginWithFacebook) {
    if (isValidAccount) return CompareCopies(true);
    ShowAccount();
    if (isFirstTimeLoginWithFacebook) return isNewAccount ? LinkToFacebookAccount() : CompareCopies(false);

    // What is on the device belongs to another account.
    if (!isNewAccount) return TakeCloudCopy();
    // The wipe precedes the restart, so that the game starts again without the other account's
    // saved values.
    The<Settings>().DeleteAll();
    Login().Restart(false);
}

void PopupFacebookProfile::OnFacebookLoginError() {
    // A timer still running for a save would hide the error, and one for a logout would raise it a
    // second time.
    waiting_.Stop();
    ShowWarning(false);
    ShowLoading(true, "notice_error");
    // ShowLoading has just reset these three to the busy look, so they are switched after it. The
    // close button is hidden by then, which leaves the cancel button as the way out.
    SetVisible("spinner", false);
    SetVisible("errorSign", true);
    SetVisible("cancelButton", true);
}

// A stamped cloud copy that differs from the device's is put to the player. A stamped one that
// matches, or an unstamped one when isValidAccount is false, keeps the device's copy. An unstamped
// one on a valid account is logged and shown as an error, and the device's data is then sent with
// isUpdate false.
void PopupFacebookProfile::CompareCopies(bool isValidAccount) {
    const auto decide = [this, isValidAccount](const UserData& cloud) {
        const bool stamped = CloudCopy::HasStamp(cloud);
        if (stamped && !CloudCopy::MatchesDevice(cloud)) return ShowWarning(true, cloud);
        if (stamped || !isValidAccount) return LinkToFacebookAccount();
        CloudCopy::LogMissingStamp();
        OnFacebookLoginError();
        Login().SendFacebookUserData(false);
    };
    PlayFapManager::Instance().GetCustomUserData(Login().facebookID, CloudCopy::SummaryKeys(), Guarded(*this, decide),
                                                 Guarded(*this, [this] { OnFacebookLoginError(); }));
}

// Only failure is handled here; on success the popup is closed by its subscription to
// facebookLoginReloadData.
void PopupFacebookProfile::TakeCloudCopy() {
    Login().LoadFacebookData(true, Guarded(*this, [this] { OnFacebookLoginError(); }));
}

// The upload marks the device's copy as the one to keep, which ends the protection of the cloud
// copy. The popup does not wait for its result, only for the picture.
void PopupFacebookProfile::LinkToFacebookAccount() {
    Login().SendFacebookUserData(true);
    ShowLoading(false);
    ShowAccount();
    StartRoutine(HideOncePictureIsKnown());
}

// Polls in real time, so a pause of game time does not hold it up.
Routine PopupFacebookProfile::HideOncePictureIsKnown() {
    while (Login().avatarSprite.empty()) co_await RealSeconds(kPicturePollSeconds);
    // Set before the redraw, because ShowAccount uses the player's own sprite only once this flag
    // is true.
    Login().avatarIsLoaded = true;
    ShowAccount();
    Hide();
}

// Each call also restores the spinner and clears the error sign and cancel button, so an earlier
// error never leaks into the next wait. The text key matters only when loading starts.
void PopupFacebookProfile::ShowLoading(bool isLoading, const std::string& textKey) {
    SetVisible("loadButton", isLoading);
    SetVisible("content", !isLoading);
    SetVisible("btnClose", !isLoading);
    SetVisible("spinner", true);
    SetVisible("errorSign", false);
    SetVisible("cancelButton", false);
    if (isLoading) SetKey("loadingText", textKey);
}

void PopupFacebookProfile::ShowButton(bool isLogin) {
    SetVisible("loginFacebookButton", isLogin);
    SetVisible("logoutFacebookButton", !isLogin);
    SetVisible("saveButton", !isLogin);
}

void PopupFacebookProfile::ShowAccount() {
    const FacebookLoginManager& login = Login();
    const bool loggedIn = login.isLoggedIn();
    ShowButton(!loggedIn);
    // Until the picture is marked as loaded, even a logged-in player gets a random avatar.
    SetSprite("avatar", loggedIn && login.avatarIsLoaded ? login.avatarSprite : SkinData::GetRandomPlayerAvatar());
    if (!loggedIn) {
        // Bare "Name" and "Player ID" lines would read as an account with nothing in it.
        SetKey("userName", "account_logged_out");
        SetKey("facebookID", "account_logged_out_note");
        return;
    }
    SetPlainText("userName", Localize("account_name") + ": " + login.userName);
    SetPlainText("facebookID", Localize("player_id") + ": " + login.facebookID);
}

// The cloud side comes from the summary and the device side from PlayerData at this moment. A
// summary without a gem entry shows 0 gems.
void PopupFacebookProfile::ShowWarning(bool isWarning, const UserData& dictData) {
    SetVisible("warning", isWarning);
    SetVisible("canvasGroup", !isWarning);
    if (!isWarning) return;

    const std::string stamp = ValueOr(dictData, Const::LAST_UPDATE_TIME, "");
    SetPlainText("lastUpdateTimeText", Localize("progress_last_sync") + ": \n " + stamp);
    SetPlainText("gemServerText", ValueOr(dictData, Const::GEM, "0"));
    SetPlainText("goldServerText", ValueOr(dictData, Const::GOLD, "0"));
    SetPlainText("campaignServerText", ValueOr(dictData, Const::HIGHEST_ENDLESS_LEVEL, "0"));

    const PlayerData& player = PlayerData::Instance();
    SetText("gemLocalText", player.Gem());
    SetText("goldLocalText", player.Gold());
    SetText("campaignLocalText", player.HighestEndlessLevel());
}

}  // namespace game
