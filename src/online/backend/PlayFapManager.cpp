/*
 * Sends saved values to the backend and reads back player data and leaderboards. Uploads meet in
 * Send, which stamps them, checks the login and hands them over; UpdateUserData first checks for a
 * protected cloud copy, while the full upload goes batch by batch without that check. Requests
 * around the player use ID, which must be set by then, as the full upload does. Answers come
 * later, through callbacks guarded by this object.
 */
#include "online/backend/PlayFapManager.h"

#include "engine/storage/Settings.h"
#include "foundation/Const.h"
#include "foundation/saving/Saved.h"
#include "online/account/FacebookLoginManager.h"
#include "online/backend/CloudCopy.h"
#include "online/backend/GetRemoteTexture.h"

namespace game {
namespace {

using services::Backend;
using services::Board;
using services::Result;

constexpr int kTopListSize = 50;
constexpr int kLeadersBeforeNeighbours = 10;

// Positions count from 0 and ranks from 1, so position 0 becomes rank 1. The avatar stays empty
// here.
PlayFabLeaderboardMember MemberOf(const services::BoardEntry& entry) {
    return {
        .rankPosition = entry.position + 1, .rankPoint = entry.value, .name = entry.displayName, .id = entry.accountId};
}

PlayFapManager::Members MembersOf(const Board& board) {
    PlayFapManager::Members members;
    std::ranges::transform(board, std::back_inserter(members), MemberOf);
    return members;
}

services::Reply<Board> OnBoard(const Owner& owner, std::function<void(const Board&)> use, Action onError = {}) {
    return Guarded(owner, [use = std::move(use), onError = std::move(onError)](const Result<Board>& result) {
        if (!result.Failed()) return use(result.value);
        Log::Error("[PLAYFAB] {}", result.error);
        Call(onError);
    });
}

}  // namespace

void PlayFapManager::Configure(const Config& fields) {
    fields.Read("reloadTime", reloadTime);
}

// While the copy is protected nothing happens at all: no stamp is saved and `result` does not run.
// It does not run after a failed upload either.
void PlayFapManager::UpdateUserData(UserData values, Action result, bool isLastUpdate) {
    if (FacebookLoginManager::Instance().IsCloudCopyProtected()) return;
    Send(std::move(values), isLastUpdate, [result = std::move(result)](bool sent) {
        if (sent) Call(result);
    });
}

// Collect runs first, so a key it does not know throws even when nothing would be sent.
void PlayFapManager::SendKeys(const std::vector<std::string_view>& keys, bool isLastUpdate) {
    UpdateUserData(CloudCopy::Collect(keys), {}, isLastUpdate);
}

void PlayFapManager::SendData(const std::string& Name, const std::string& Param) {
    UpdateUserData(
        {{Name, Param}}, [Name] { Log::Info("[PLAYFAB] Send Data: [{}]: DONE!!", Name); }, false);
}

void PlayFapManager::UpdateUserDataRegardless(UserData values, bool isLastUpdate) {
    Send(std::move(values), isLastUpdate, {});
}

void PlayFapManager::Send(UserData values, bool isLastUpdate, UploadAction onEnd) {
    // The device is stamped before the login check, so a save made while logged out still has its
    // time. The text is read back from Settings so that both sides hold the same string, which
    // MatchesDevice compares.
    if (isLastUpdate) {
        SaveDate(Const::LAST_UPDATE_TIME, Now());
        values[Const::LAST_UPDATE_TIME] = The<Settings>().GetString(Const::LAST_UPDATE_TIME);
    }
    if (!FacebookLoginManager::Instance().isLoggedIn()) return Call(onEnd, false);

    for (auto& [key, value] : values) value = Const::ValidStringDataType(value);
    const auto onAnswer = [onEnd = std::move(onEnd)](const Result<>& result) {
        if (result.Failed()) Log::Error("[FACEBOOK] Send Data Error: {}", result.error);
        Call(onEnd, !result.Failed());
    };
    The<Backend>().UpdateUserData(values, Guarded(*this, onAnswer));
}

void PlayFapManager::SendFacebookUserData(const std::string& facebookID, bool isUpdate, UploadAction onEnd) {
    Log::Info("[FACEBOOK] Updating...");
    ID = facebookID;
    SendBatch(0, isUpdate, std::move(onEnd));
}

// The next batch is collected and sent once the one before has succeeded, so each carries the
// values of its own moment. A failure ends the chain with false and leaves earlier batches in the
// cloud. With four batches, index 3 is the last, as 3 + 1 == 4.
void PlayFapManager::SendBatch(std::size_t batch, bool isUpdate, UploadAction onEnd) {
    // The stamp goes last, so a copy whose upload broke off is never taken for the device's.
    const bool isLast = batch + 1 == CloudCopy::Batches().size();
    const auto goOn = [=, this, onEnd = std::move(onEnd)](bool sent) {
        if (sent && !isLast) return SendBatch(batch + 1, isUpdate, onEnd);
        if (sent) Log::Info("[FACEBOOK] Update ALL key data!");
        Call(onEnd, sent);
    };
    Send(CloudCopy::Collect(CloudCopy::Batches()[batch]), isLast && isUpdate, goOn);
}

void PlayFapManager::GetCustomUserData(const std::string& id, UserDataAction callback, Action onError) {
    GetCustomUserData(id, CloudCopy::RestoredKeys(), std::move(callback), std::move(onError));
}

// `callback` is called directly and must not be empty.
void PlayFapManager::GetCustomUserData(const std::string& id, const std::vector<std::string>& keys,
                                       UserDataAction callback, Action onError) {
    const auto onAnswer = [callback = std::move(callback),
                           onError = std::move(onError)](const Result<UserData>& result) {
        if (!result.Failed()) return callback(result.value);
        Log::Error("[FACEBOOK] Get User Data Error: {}", result.error);
        Call(onError);
    };
    The<Backend>().GetUserData(id, keys, Guarded(*this, onAnswer));
}

// A score of 0 or less is not sent, and `onComplete` does not run then or after an error.
void PlayFapManager::SendValueToLeaderboard(const std::string& leaderboardName, int rankPoint, Action onComplete) {
    if (rankPoint <= 0) return;
    const auto onAnswer = [onComplete = std::move(onComplete)](const Result<>& result) {
        if (result.Failed()) return Log::Error("[PLAYFAB] {}", result.error);
        Call(onComplete);
    };
    The<Backend>().UpdateStatistic(leaderboardName, rankPoint, Guarded(*this, onAnswer));
}

// Asks for a single row around ID and passes its position as it came, counted from 0 unlike
// rankPosition. On an error or an empty board `onComplete` does not run.
void PlayFapManager::GetPlayerCurrentRankInPvpLeaderboard(std::function<void(int)> onComplete) {
    const auto use = [onComplete = std::move(onComplete)](const Board& board) {
        if (!board.empty()) onComplete(board.front().position);
    };
    The<Backend>().GetLeaderboardAround(Const::PVP_LEADERBOARD, ID, 1, OnBoard(*this, use));
}

// Clearing first makes isTop50LeaderboardLoaded false until the new board arrives, and leaves it
// so after an error.
void PlayFapManager::GetLeaderboardTop50(Action onComplete, Action onError) {
    Top50.clear();
    const auto use = [this, onComplete = std::move(onComplete)](const Board& board) {
        Top50 = MembersOf(board);
        Call(onComplete);
    };
    The<Backend>().GetLeaderboard(Const::PVP_LEADERBOARD, kTopListSize, OnBoard(*this, use, std::move(onError)));
}

void PlayFapManager::GetWeeklyLeaderboardTop50(Action onComplete) {
    Top50Weekly.clear();
    const auto use = [this, onComplete = std::move(onComplete)](const Board& board) {
        StartRoutine(AppendWithPictures(board, {}, &Top50Weekly, onComplete));
    };
    The<Backend>().GetLeaderboard(Const::WEEKLY_PVP_LEADERBOARD, kTopListSize, OnBoard(*this, use));
}

// Makes two requests in a row, either of which may end in `onError`. With maxResults 5 the list
// has up to 15 rows, and a player in third place can stand in both parts. The leaders get no
// pictures, as just the neighbours go through the download.
void PlayFapManager::GetLeaderBoardAroundPlayer(const std::string& leaderboardName, int maxResults, Action onComplete,
                                                Action onError) {
    DataAroundPlayerList.clear();
    const auto askForNeighbours = [=, this, onComplete = std::move(onComplete)](const Board& leaders) {
        const auto append = [=, this](const Board& neighbours) {
            StartRoutine(AppendWithPictures(neighbours, MembersOf(leaders), &DataAroundPlayerList, onComplete));
        };
        The<Backend>().GetLeaderboardAround(leaderboardName, ID, maxResults, OnBoard(*this, append, onError));
    };
    The<Backend>().GetLeaderboard(leaderboardName, kLeadersBeforeNeighbours,
                                  OnBoard(*this, askForNeighbours, std::move(onError)));
}

// The board and members are taken by value because the routine goes on after its caller has
// returned. `list` is replaced in one step at the end, so readers see no half-filled board and
// overlapping requests do not mix their rows.
Routine PlayFapManager::AppendWithPictures(Board board, Members members, Members* list, Action onComplete) {
    for (const services::BoardEntry& entry : board) {
        PlayFabLeaderboardMember& member = members.emplace_back(MemberOf(entry));
        const Task download =
            GetRemoteTexture::Get(*this, entry.avatarUrl, [&member](const std::string& name) { member.avatar = name; });
        // The callback writes through `member`, a reference that the next emplace_back may
        // invalidate, so the download has to end before the loop goes on.
        co_await download;
    }
    *list = std::move(members);
    Call(onComplete);
}

}  // namespace game
