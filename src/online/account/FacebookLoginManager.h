#pragma once

#include <string>

#include "foundation/Singleton.h"
#include "online/account/SyncedProgress.h"
#include "online/backend/PlayFapManager.h"

namespace game {

// The player's online identity: logs in and out, restores the cloud copy, and keeps the two synced maps through which
// the rest of the game puts counters, flags and times into the cloud.
class FacebookLoginManager final : public Singleton<FacebookLoginManager> {
public:
    std::string userName;
    std::string facebookID;    // the backend's account id
    std::string avatarSprite;  // empty until the first answer
    bool avatarIsLoaded = false;
    int currentRankPosition = 0;  // 0 is the first place

    Event<bool /*isValidAccount*/, bool /*isNewAccount*/, bool /*isFirstTimeLoginWithFacebook*/> facebookLoginSuccess;
    Event<bool /*isReloadData*/> facebookLoginReloadData;
    Event<> facebookLoginError;

    // The player's picture has arrived, or has gone with a logout.
    Event<> avatarChanged;

    void Configure(const Config& fields) override;
    void OnStart() override;

    bool isLoggedIn() const;

    // The player's own picture is known: logged in, and its first answer has come.
    bool HasAvatar() const { return isLoggedIn() && !avatarSprite.empty(); }

    // Waits on game time until the player's picture is known, but not for ever: a screen that shows it goes on
    // without it.
    Routine AwaitAvatar() const;

    // From a login until the device's copy is found or chosen to be the one to keep, saves must leave the cloud alone.
    bool IsCloudCopyProtected() const { return isLoggedIn() && !deviceCopyChosen_; }

    // Whether the device's copy is the one that this run plays on: nobody is logged in, the copies agree or the
    // player chose the device's, or the cloud could not be asked. Until then the cloud's may yet replace it.
    bool DeviceCopyKept() const { return !isLoggedIn() || deviceCopyChosen_ || cloudUnasked_; }
    // Raised as the device's copy comes to be kept, before the full upload that keeping it sends.
    Event<> deviceCopyKept;

    void OnClickFacebookLogin();

    // Waits for the last upload, but no longer than `patienceSeconds`.
    Task OnClickFacebookLogout(Action onComplete, float patienceSeconds);

    // The full upload. It chooses the device's copy.
    void SendFacebookUserData(bool isUpdate, PlayFapManager::UploadAction onEnd = {});

    // Replaces the device's progress by the cloud copy and restarts. If it cannot, nothing is changed.
    void LoadFacebookData(bool isReloadData, const Action& onError = {});
    void Restart(bool isReloadData);

    // Put the integer, or the text, that is saved under a key into the cloud. Save the value first.
    void SaveProgress(const std::string& key) { synced_.SaveProgress(key); }
    void SaveTimeProcess(const std::string& timeKey) { synced_.SaveTimeProcess(timeKey); }

private:
    Routine LogInSilently();
    Routine LogOut(Action onComplete, float patienceSeconds);
    Routine RestartSoon(bool isReloadData);
    void EndSession();
    void QueryName();
    void QueryPicture();
    void LogInToBackend(void (FacebookLoginManager::*onSuccess)(const services::BackendAccount&));
    void OnSilentLogin(const services::BackendAccount& account);
    void CheckForConflict(const UserData& cloud);
    void OnExplicitLogin(const services::BackendAccount& account);
    Routine ShowConflict(UserData cloud);
    void RunProfileStep(const services::BackendAccount& account);
    void PublishProfile();
    void FailLogin();
    void ReloadRecords();
    void NoteWhetherDeviceCopyKept() const;

    std::string titleId;
    std::string graphAddress;
    std::string normalSprite;
    SyncedProgress synced_;
    bool deviceCopyChosen_ = false;
    bool cloudUnasked_ = false;
    Task errorNotice_;
};

}  // namespace game
