/*
 * Fills one lobby card with an opponent or with the player's own data, animates it, and on a tap
 * prepares a battle against the opponent shown. Create, GetCurrentOpponent and
 * ResetAndCreateNewOpponent lead to ShowOpponent, which stores the opponent, redraws the card and
 * calls Appear. ID must be set before the first two run, since the opponent is saved and loaded
 * under it. SetupPlayerInfomation does not set player, and without one a tap does nothing.
 */
#include "online/conquer/PlayerItemPvP.h"

#include "foundation/GlobalSetting.h"
#include "foundation/PlayContext.h"
#include "foundation/player/PlayerData.h"
#include "foundation/popups/Notices.h"
#include "online/account/FacebookLoginManager.h"
#include "online/conquer/PopupPvPLobby.h"
#include "online/pvp/PopupConfirm.h"
#include "online/pvp/PvpLevelData.h"
#include "progression/skins/SkinData.h"

namespace game {
namespace {

constexpr float kAppearSeconds = 0.5f;
constexpr float kShrinkSeconds = 0.5f;
constexpr float kComebackSeconds = 1;
constexpr float kBobHeight = 16;
constexpr float kBobSeconds = 1;
constexpr Color kBeaten{0.6f, 0.6f, 0.6f, 1};
constexpr Color kOwnName{0.07f, 0.64f, 0.72f, 1};  // a cyan that reads on parchment

std::string PowerText(int power) {
    return fmt::format("<sprite index=0>{0}", power);
}

}  // namespace

void PlayerItemPvP::OnCreate() {
    OnTap("button", [this] { OnClick(); });
}

void PlayerItemPvP::Create() {
    auto bot = PvpLevelData::Instance().CreateAnOpponent();
    // Has to precede the move below, which leaves bot null.
    PvpLevelData::SaveConquerOpponent(ID, *bot);
    ShowOpponent(std::move(bot));
}

void PlayerItemPvP::GetCurrentOpponent() {
    auto kept = PvpLevelData::LoadConquerOpponent(ID);
    if (!kept) return Create();
    ShowOpponent(std::move(kept));
}

void PlayerItemPvP::ResetAndCreateNewOpponent(std::shared_ptr<Player> next) {
    bobbing_.Stop();
    Tween(*this, kShrinkSeconds, Timing::Real).ScaleTo(GetNode(), 0).Eased(Ease::InBack);
    // The wait of 1 second outlasts the shrink of 0.5, so the card is out of sight for half a
    // second and the pictures are not swapped in view.
    Delay(
        kComebackSeconds,
        [this, next = std::move(next)] {
            ShowOpponent(next);
            EnableInteractable(true);
        },
        Timing::Real);
}

void PlayerItemPvP::ShowOpponent(std::shared_ptr<Player> opponent) {
    player = std::move(opponent);
    SetVisible("whiteFlag", player->isDefeated);
    // Color{} takes the grey off again, since a card that showed a beaten opponent is reused for a
    // new one.
    SetColor("avatar", player->isDefeated ? kBeaten : Color{});
    SetColor("border", player->isDefeated ? kBeaten : Color{});
    SetText("opponentPower", PowerText(PvpLevelData::GetPowerScore(*player)));
    SetPlainText("opponentName", player->Name);
    SetSprite("avatar", PvpLevelData::Instance().AvatarOf(*player));
    EnableInteractable(!player->isDefeated);
    Appear();
}

void PlayerItemPvP::SetupPlayerInfomation() {
    const FacebookLoginManager& login = FacebookLoginManager::Instance();
    const bool named = login.isLoggedIn() && !login.userName.empty();
    SetPlainText("opponentName", named ? login.userName : "Player");
    SetColor("opponentName", kOwnName);
    SetText("opponentPower", PowerText(RoundToInt(PlayerData::Instance().POWER())));
    SetSprite("avatar", login.HasAvatar() ? login.avatarSprite : SkinData::GetRandomPlayerAvatar());
    SetVisible("whiteFlag", false);
    Appear();
}

void PlayerItemPvP::Appear() {
    GetNode().scale = Vec2{0};
    Node& inner = Child("rectContains");
    // A bob that was stopped midway can leave the inner part anywhere between 0 and 16, so it
    // starts again from 0.
    inner.position.y = 0;
    Tween(*this, kAppearSeconds, Timing::Real).ScaleTo(GetNode(), 1).Eased(Ease::OutBack).Then([this] {
        // Runs once the card has grown. A beaten opponent stays still, while the player's own
        // card, which has no player set, bobs like the others.
        if (player && player->isDefeated) return;
        bobbing_ = Tween(*this, kBobSeconds, Timing::Real)
                       .MoveYTo(Child("rectContains"), kBobHeight)
                       .Eased(Ease::Linear)
                       .Yoyo();
    });
}

void PlayerItemPvP::OnClick() {
    if (!player) return;
    if (!GlobalSetting::NetworkRequirement()) return ShowNoNetwork();
    PvpLevelData& pvp = PvpLevelData::Instance();
    pvp.pvpOpponentData = player;
    // The dialog below dereferences pvpLevelData, so the level is made first.
    pvp.CreatePvpLevel(*player);
    pvp.opponentId = ID;
    PopupConfirm::Instance().Show(
        *pvp.pvpLevelData,
        [] {
            if (PopupPvPLobby* lobby = PopupPvPLobby::Existing()) lobby->Hide({});
        },
        std::to_string(PvpLevelData::GetPowerScore(*player)));
    // PLAYING_CONQUER sets this battle apart from one out of the challenger popup, which uses
    // PLAYING_PVP; the mode is PVP for both.
    GlobalSetting::Instance().SetStatus(PLAYER_STATUS::PLAYING_CONQUER);
    GlobalSetting::Instance().SetMode(PLAY_MODE::PVP);
}

}  // namespace game
