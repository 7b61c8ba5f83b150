#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Singleton.h"
#include "services/Backend.h"

namespace game {

using services::UserData;

// One place on a leaderboard.
struct PlayFabLeaderboardMember {
    int rankPosition = 0;  // 1 is the first place
    int rankPoint = 0;
    std::string name;
    std::string id;
    std::string avatar;  // a sprite, if the picture could be had
};

// The client through which the game writes its cloud copy, reads it back and reads the leaderboards. Callers never
// wait for a write. Nothing is sent while the player is logged out, or has yet to choose between two copies.
class PlayFapManager final : public Singleton<PlayFapManager> {
public:
    using Members = std::vector<PlayFabLeaderboardMember>;
    using UserDataAction = std::function<void(const UserData&)>;
    using UploadAction = std::function<void(bool complete)>;

    std::string ID;
    Members DataAroundPlayerList;
    Members Top50;
    Members Top50Weekly;
    DateTime lastReset;

    void Configure(const Config& fields) override;

    // `isLastUpdate` stamps the time of this save on the device and in the cloud. Empty values are sent as "0".
    void UpdateUserData(UserData values, Action result = {}, bool isLastUpdate = true);

    // The same for keys of the cloud copy, each with the value that the device has now: SendKeys({"GOLD", "GEM"}).
    void SendKeys(const std::vector<std::string_view>& keys, bool isLastUpdate = true);
    void SendData(const std::string& Name, const std::string& Param);

    // Like UpdateUserData, for what cannot harm a cloud copy that the player has yet to choose for or against.
    void UpdateUserDataRegardless(UserData values, bool isLastUpdate);

    // The full upload, which makes the device's progress the cloud copy.
    void SendFacebookUserData(const std::string& facebookID, bool isUpdate, UploadAction onEnd = {});

    // Without `keys`, the whole cloud copy.
    void GetCustomUserData(const std::string& id, UserDataAction callback, Action onError);
    void GetCustomUserData(const std::string& id, const std::vector<std::string>& keys, UserDataAction callback,
                           Action onError);

    void SendValueToLeaderboard(const std::string& leaderboardName, int rankPoint, Action onComplete = {});
    void GetPlayerCurrentRankInPvpLeaderboard(std::function<void(int)> onComplete);
    void GetLeaderboardTop50(Action onComplete, Action onError = {});
    void GetWeeklyLeaderboardTop50(Action onComplete = {});

    // The top ten, followed by the player's neighbourhood.
    void GetLeaderBoardAroundPlayer(const std::string& leaderboardName, int maxResults, Action onComplete = {},
                                    Action onError = {});

    bool isLeaderboardLoaded() const { return !DataAroundPlayerList.empty(); }
    bool isTop50LeaderboardLoaded() const { return !Top50.empty(); }
    bool canReloadLeaderboard() const { return NextReload() <= Now(); }
    DateTime NextReload() const { return lastReset + std::chrono::minutes(reloadTime); }

private:
    void Send(UserData values, bool isLastUpdate, UploadAction onEnd);
    void SendBatch(std::size_t batch, bool isUpdate, UploadAction onEnd);
    Routine AppendWithPictures(services::Board board, Members members, Members* list, Action onComplete);

    int reloadTime = 0;  // minutes
};

}  // namespace game
