/*
 * Fills a leaderboard row, either from a member of a list or from the logged-in player's own data.
 * Load gives a podium rank its medal and tint and then marks the row if it is the player's;
 * SetupPlayerInfomation takes name, picture and points from the login and the save, and just the
 * rank from its caller.
 */
#include "online/leaderboard/ItemRank.h"

#include "foundation/language/GameLanguage.h"
#include "foundation/player/PlayerData.h"
#include "online/account/FacebookLoginManager.h"
#include "online/pvp/PvpLevelData.h"

namespace game {
namespace {

// Gold, silver and bronze.
constexpr std::array kPodiumTints = {Color{1, 0.87f, 0.5f}, Color{0.86f, 0.9f, 1}, Color{1, 0.78f, 0.62f}};
constexpr Color kOwnTint{0.72f, 0.9f, 1};

std::string AnyBotAvatar() {
    const std::vector<std::string>& avatars = PvpLevelData::Instance().pvpAvatarData;
    return avatars.at(World::Current().cosmetic.Int(0, static_cast<int>(avatars.size())));
}

}  // namespace

void ItemRank::Load(const PlayFabLeaderboardMember& member) {
    // Ranks count from 1, so rank 3 is the last on the podium and takes tint 2. A rank of 0 fails
    // the first test and never reaches the array.
    const bool top = member.rankPosition >= 1 && std::cmp_less_equal(member.rankPosition, kPodiumTints.size());
    DisableBackgroundAndRankIcon(top);
    if (top) {
        SetSprite("imgRank", fmt::format("icons/medal_{}", member.rankPosition));
        SetColor("imgBGRank", kPodiumTints[member.rankPosition - 1]);
    }
    SetPlainText("tvID", member.id);
    SetPlainText("tvName", member.name.empty() ? Localize("leaderboard_nameless") : member.name);
    SetText("tvRank", member.rankPosition);
    SetText("tvScore", member.rankPoint);
    SetSprite("imgAvatar", member.avatar.empty() ? AnyBotAvatar() : member.avatar);

    const FacebookLoginManager& login = FacebookLoginManager::Instance();
    // Comes last so that the own tint wins: a player in second place keeps the silver medal but
    // gets the blue background.
    if (member.id != login.facebookID) return;
    SetColor("imgBGRank", kOwnTint);
    if (login.avatarIsLoaded) SetSprite("imgAvatar", login.avatarSprite);
}

void ItemRank::SetupPlayerInfomation(const std::string& rankPosition) {
    const FacebookLoginManager& login = FacebookLoginManager::Instance();
    if (!login.isLoggedIn()) return GetNode().SetActive(false);
    DisableBackgroundAndRankIcon(false);
    SetColor("imgBGRank", kOwnTint);
    SetPlainText("tvID", login.facebookID);
    SetPlainText("tvName", login.userName);
    // The rank is text so that it can be empty, for a player who is not on the list.
    SetText("tvRank", rankPosition);
    SetText("tvScore", PlayerData::Instance().RANKPOINT());
    SetSprite("imgAvatar", login.avatarSprite);
}

void ItemRank::DisableBackgroundAndRankIcon(bool top) {
    SetVisible("imgRank", top);
    SetVisible("tvRank", !top);
}

}  // namespace game
