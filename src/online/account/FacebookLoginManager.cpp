/*
 * Ties the social login to the backend account and decides when the device's progress and the
 * cloud copy replace each other. A login, silent at the start or explicit from the button, passes
 * the social token to the backend, stores the account's id and then goes on to its own success
 * method. A silent login compares the two copies, and either uploads the device's or asks the
 * player. Restoring the cloud copy reloads the records in memory and restarts the app. A failure
 * on the way ends the session and raises one delayed error.
 */
#include "online/account/FacebookLoginManager.h"

#include "engine/render/Sprite.h"
#include "engine/storage/Settings.h"
#include "foundation/AppConfig.h"
#include "foundation/AppRestart.h"
#include "foundation/Const.h"
#include "foundation/GlobalSetting.h"
#include "foundation/analytics/GlobalEventManager.h"
#include "foundation/effects/EffectUIManager.h"
#include "foundation/player/PlayerData.h"
#include "home/story/ChapterData.h"
#include "online/account/PopupFacebookProfile.h"
#include "online/backend/CloudCopy.h"
#include "online/backend/Sync.h"
#include "online/pvp/PvpLevelData.h"
#include "progression/skins/SkinShardData.h"
#include "progression/talents/TalentUnlock.h"
#include "services/SocialLogin.h"
#include "shop/tasks/AchievementManager.h"

namespace game {
namespace {

using services::Backend;
using services::BackendAccount;
using services::Result;
using services::SocialLogin;

constexpr float kInitialisePollSeconds = 0.25f;
constexpr float kErrorDelaySeconds = 1;
constexpr float kLogoutSeconds = 1;
constexpr float kRestartSeconds = 0.5f;
constexpr float kAvatarCheckSeconds = 0.2f;
constexpr float kAvatarPatienceSeconds = 10;
constexpr char kFirstLoginReported[] = "fist_FB_login";

}  // namespace

void FacebookLoginManager::Configure(const Config& fields) {
    // titleId goes into the backend login, graphAddress begins the address of the published
    // avatar, and normalSprite takes the place of a picture that could not be loaded.
    fields.Read("titleId", titleId);
    fields.Read("graphAddress", graphAddress);
    fields.Read("normalSprite", normalSprite);
}

void FacebookLoginManager::OnStart() {
    The<SocialLogin>().Initialise({});
    StartRoutine(LogInSilently());
}

bool FacebookLoginManager::isLoggedIn() const {
    return The<SocialLogin>().Session().has_value();
}

Routine FacebookLoginManager::AwaitAvatar() const {
    // Waits until a sprite name is set, looking about fifty times over 10 seconds. A failed
    // picture query also sets a name, the normal sprite's, so it ends the wait as well; the caller
    // can't take the end as proof of a real picture.
    for (float waited = 0; avatarSprite.empty() && waited < kAvatarPatienceSeconds; waited += kAvatarCheckSeconds) {
        co_await Seconds(kAvatarCheckSeconds);
    }
}

// Logging in.

Routine FacebookLoginManager::LogInSilently() {
    while (!The<SocialLogin>().IsInitialised()) co_await RealSeconds(kInitialisePollSeconds);
    // With no remembered session the silent login ends quietly, without an error for the player.
    if (!isLoggedIn()) co_return;
    QueryName();
    QueryPicture();
    LogInToBackend(&FacebookLoginManager::OnSilentLogin);
}

void FacebookLoginManager::OnClickFacebookLogin() {
    Log::Info("[FACEBOOK] Login..");
    // A session still open is closed first, which also clears the avatar and the choice between
    // copies that belonged to it.
    if (isLoggedIn()) EndSession();
    const auto onAnswer = [this](const Result<>& result) {
        QueryName();
        QueryPicture();
        if (result.Failed()) return FailLogin();
        LogInToBackend(&FacebookLoginManager::OnExplicitLogin);
    };
    The<SocialLogin>().LogIn("public_profile", Guarded(*this, onAnswer));
}

void FacebookLoginManager::QueryName() {
    const auto onAnswer = [this](const Result<std::string>& name) {
        if (name.Failed()) {
            Log::Error("[FACEBOOK] profile error: {}", name.error);
            return FailLogin();
        }
        userName = name.value;
    };
    The<SocialLogin>().QueryName("/me?fields=name", Guarded(*this, onAnswer));
}

void FacebookLoginManager::QueryPicture() {
    const auto onAnswer = [this](const Result<std::string>& picture) {
        const std::string name = "remote/player/" + userName;
        avatarIsLoaded = !picture.Failed() && The<Sprites>().Register(name, picture.value);
        avatarSprite = avatarIsLoaded ? name : normalSprite;
        if (!avatarIsLoaded) return Log::Error("[FACEBOOK] Profile photo callback error: {}", picture.error);
        avatarChanged.Raise();
    };
    The<SocialLogin>().QueryPicture("/me/picture?type=square&height=128&width=128", Guarded(*this, onAnswer));
}

// Both kinds of login share this path and differ only in the method passed in. A social session
// must exist when it is called, because its token is read at once.
void FacebookLoginManager::LogInToBackend(void (FacebookLoginManager::*onSuccess)(const BackendAccount&)) {
    const auto onAnswer = [this, onSuccess](const Result<BackendAccount>& account) {
        if (account.Failed()) {
            Log::Error("[FACEBOOK] Login Error: {}", account.error);
            return FailLogin();
        }
        if (!isLoggedIn()) return;  // the name query has failed meanwhile
        // Despite its name, facebookID holds the backend account's id; the social user id stays in
        // the session. It must be set before onSuccess runs, as the cloud requests there are made
        // with it.
        facebookID = PlayFapManager::Instance().ID = account.value.id;
        synced_.CheckAndSaveProgress({Sync::SPIN, Sync::OPENCHEST, Sync::FIRSTTIMEOPPEN, Const::TAKE_DAILY,
                                      Sync::FIRSTADVENTAGES, "BOUGHT_PACK_ADS", AppConfig::Instance().newsID});
        (this->*onSuccess)(account.value);
    };
    The<Backend>().LogIn(titleId, The<SocialLogin>().Session().value().token, Guarded(*this, onAnswer));
}

void FacebookLoginManager::FailLogin() {
    if (isLoggedIn()) EndSession();
    // The name query and the backend login can both fail in one attempt. While the first notice is
    // waiting, a second failure adds no other.
    if (errorNotice_.IsRunning()) return;
    errorNotice_ = Delay(
        kErrorDelaySeconds, [this] { facebookLoginError.Raise(); }, Timing::Real);
}

void FacebookLoginManager::OnSilentLogin(const BackendAccount& account) {
    const auto check = Guarded(*this, [this](const UserData& cloud) { CheckForConflict(cloud); });
    // Without the cloud's answer this run plays on the device's copy, and the question waits for the next start.
    const auto unasked = Guarded(*this, [this] {
        cloudUnasked_ = true;
        NoteWhetherDeviceCopyKept();
    });
    // The profile step below does not wait for this answer, so the comparison may finish after it.
    PlayFapManager::Instance().GetCustomUserData(facebookID, CloudCopy::SummaryKeys(), check, unasked);
    RunProfileStep(account);
    Log::Info("[FACEBOOK] Facebook Auth ID: {}", facebookID);
}

void FacebookLoginManager::CheckForConflict(const UserData& cloud) {
    if (!CloudCopy::HasStamp(cloud)) CloudCopy::LogMissingStamp();
    // A cloud copy without a stamp, or one that matches the device, leaves nothing to ask, so the
    // device's copy is uploaded. Only a stamped copy that differs leads to the question.
    if (!CloudCopy::HasStamp(cloud) || CloudCopy::MatchesDevice(cloud)) return SendFacebookUserData(false);
    StartRoutine(ShowConflict(cloud));
}

// The copy is taken by value because the routine waits for several frames, long after the callback
// that delivered the data has returned.
Routine FacebookLoginManager::ShowConflict(UserData cloud) {
    // The answer may come before the app has settled on whether it opens on a menu or on a battle.
    co_await Until([] { return World::Current().Scene().name != Const::SCENE_LOADING; });
    co_await NextFrame();
    // Checked after the wait, since a logout or a choice made meanwhile can settle the matter. If
    // the test fails, no question is shown and nothing is uploaded from here.
    if (IsCloudCopyProtected() && GlobalSetting::Instance().CheckStatus(PLAYER_STATUS::NONE)) {
        PopupFacebookProfile::Instance().ShowWarningPopup(cloud);
    }
}

void FacebookLoginManager::OnExplicitLogin(const BackendAccount& account) {
    Settings& settings = The<Settings>();
    // The last id must be read before it is overwritten below. The event tells listeners whether
    // this is the same account as last time, whether the account is new, and whether no login was
    // stored before: a first login gives false for the first and true for the last.
    const std::string lastFacebookID = settings.GetString(Const::LAST_FACEBOOK_LOGIN_ID);
    facebookLoginSuccess.Raise(lastFacebookID == facebookID, account.isNew, lastFacebookID.empty());
    settings.SetString(Const::LAST_FACEBOOK_LOGIN_ID, facebookID);
    RunProfileStep(account);
    // The stored flag keeps the analytics event from being sent again at later logins.
    if (settings.GetInt(kFirstLoginReported) == 0) {
        settings.SetInt(kFirstLoginReported, 1);
        GlobalEventManager::Instance().OnFacebookLogin();
    }
    Log::Info("[FACEBOOK] Facebook ID: {}", facebookID);
}

void FacebookLoginManager::RunProfileStep(const BackendAccount& account) {
    if (account.isNew || account.displayName.empty()) PublishProfile();
    PlayFapManager& client = PlayFapManager::Instance();
    // Zero stands until the leaderboard answers, so a place from an earlier account is not shown
    // for this one.
    currentRankPosition = 0;
    client.GetPlayerCurrentRankInPvpLeaderboard(Guarded(*this, [this](int place) { currentRankPosition = place; }));
    client.GetWeeklyLeaderboardTop50();
}

void FacebookLoginManager::PublishProfile() {
    // The callbacks of these requests only write to the log, so a failure here does not undo the
    // login. The name is copied so that the log shows what was sent, even if userName changes
    // before the answer.
    The<Backend>().SetDisplayName(userName, [name = userName](const Result<>& result) {
        if (result.Failed()) return Log::Error("[FACEBOOK] Name Failed: {}", result.error);
        Log::Info("[FACEBOOK] Set PLAYFAB user's name: {}", name);
    });
    // No separator is added between the address and the user id, so graphAddress must end with its
    // own.
    const std::string picture = graphAddress + The<SocialLogin>().Session().value().userId + "/picture";
    The<Backend>().SetAvatarUrl(picture, [](const Result<>& result) {
        if (result.Failed()) return Log::Error("[FACEBOOK] Avatar Failed: {}", result.error);
        Log::Info("[FACEBOOK] Set PLAYFAB user's avatar");
    });
    PlayFapManager::Instance().UpdateUserDataRegardless({{Const::USER_ID, facebookID}, {Const::USER_NAME, userName}},
                                                        false);
}

// Logging out.

Task FacebookLoginManager::OnClickFacebookLogout(Action onComplete, float patienceSeconds) {
    return StartRoutine(LogOut(std::move(onComplete), patienceSeconds));
}

Routine FacebookLoginManager::LogOut(Action onComplete, float patienceSeconds) {
    // While the cloud copy is protected, the upload is skipped and the cloud keeps what it has.
    if (!IsCloudCopyProtected()) {
        // The flag is shared because the answer may come after the patience has run out and this
        // routine has moved on. It is set whether or not the upload was complete, so a failed one
        // does not hold up the logout.
        const auto ended = std::make_shared<bool>(false);
        SendFacebookUserData(false, [ended](bool /*complete*/) { *ended = true; });
        const Deadline deadline(patienceSeconds, Timing::Real);
        while (!*ended && !deadline.HasPassed()) co_await NextFrame();
    }
    // This must come after the upload, which needs the session and the credentials that are
    // dropped here.
    EndSession();
    co_await RealSeconds(kLogoutSeconds);
    Call(onComplete);
}

void FacebookLoginManager::EndSession() {
    The<Backend>().ForgetCredentials();
    The<SocialLogin>().LogOut();
    deviceCopyChosen_ = cloudUnasked_ = false;
    avatarSprite.clear();
    avatarIsLoaded = false;
    avatarChanged.Raise();
    // Called last, so that it judges the state after the logout, with both flags cleared.
    NoteWhetherDeviceCopyKept();
}

// The cloud copy.

void FacebookLoginManager::NoteWhetherDeviceCopyKept() const {
    if (DeviceCopyKept()) deviceCopyKept.Raise();
}

void FacebookLoginManager::SendFacebookUserData(bool isUpdate, PlayFapManager::UploadAction onEnd) {
    // Uploading counts as choosing the device's copy, but only while there is a session.
    deviceCopyChosen_ = isLoggedIn();
    NoteWhetherDeviceCopyKept();  // what is paid on it goes with the upload
    synced_.SaveOnDevice();  // the upload sends the saved maps, and the login has entered flags that wait in memory
    PlayFapManager::Instance().SendFacebookUserData(facebookID, isUpdate, std::move(onEnd));
}

void FacebookLoginManager::LoadFacebookData(bool isReloadData, const Action& onError) {
    if (!isLoggedIn()) return Call(onError);
    // onError is copied into the callback, as the caller's reference may be gone by the time the
    // cloud answers. A failed restore goes to onError and there is no restart.
    const auto restore = [this, isReloadData, onError](const UserData& cloud) {
        Log::Info("[FACEBOOK] Get Facebook User Data!");
        if (!CloudCopy::Restore(cloud)) return Call(onError);
        ReloadRecords();
        Restart(isReloadData);
    };
    PlayFapManager::Instance().GetCustomUserData(facebookID, Guarded(*this, restore), onError);
}

// What is still in memory could otherwise be saved over the restored values before the restart.
void FacebookLoginManager::ReloadRecords() {
    // A record that is held in memory and saved later has to be reloaded in this list too, or its
    // old values could come back.
    synced_.ReloadProcessData();
    synced_.LoadProcess();
    synced_.LoadTimeProcess();
    PlayerData::Instance().ReloadRankPoint();
    ChapterData::Instance().Load();
    SkinShardData::Instance().Load();
    AchievementManager::Load();
    TalentUnlock::Instance().Load();
    // A tournament's fee was paid from the wallet that the copy has just replaced, so it goes with that wallet.
    PvpLevelData::Instance().ClearTournamentTracking();
}

void FacebookLoginManager::Restart(bool isReloadData) {
    StartRoutine(RestartSoon(isReloadData));
}

Routine FacebookLoginManager::RestartSoon(bool isReloadData) {
    if (EffectUIManager* effects = EffectUIManager::Existing()) effects->hUDManager->SetActive(false);

    // The stamp makes the two copies agree, and the values that the next start compares go with it: an account that
    // starts from nothing has none of them, and a restored copy may have lacked some, which the device now holds as
    // their defaults. Without them the next start would meet a conflict with the very copy it took.
    const CloudCopy::Keys keys = {Const::HIGHEST_LEVEL, Const::GEM, Const::GOLD, Const::HIGHEST_ENDLESS_LEVEL};
    PlayFapManager::Instance().UpdateUserDataRegardless(CloudCopy::Collect(keys), true);

    co_await RealSeconds(kRestartSeconds);
    // Listeners hear of the reload just before the restart is requested, half a second after the
    // upload was started.
    facebookLoginReloadData.Raise(isReloadData);
    The<AppRestart>().Request();
}

}  // namespace game
