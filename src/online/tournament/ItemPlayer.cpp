/*
 * Draws one bracket place by switching a fixed set of child widgets between three states:
 * undecided, taken and beaten. The bracket popup calls SetInfo, SetUnknown or SetDead, and these
 * share SetMarks and SetAvatarBorderColor. SetInfo resets the greys that SetDead leaves, so a
 * place goes through SetInfo before it is marked beaten. The bot kept in playerInfo feeds the tap
 * handler, which shows its armies.
 */
#include "online/tournament/ItemPlayer.h"

#include "engine/anim/Skeleton.h"
#include "engine/ui/Widgets.h"
#include "engine/ui/layout/Layouts.h"
#include "foundation/player/PlayerData.h"
#include "online/account/FacebookLoginManager.h"
#include "online/pvp/PopupConfirm.h"
#include "online/pvp/PvpLevelData.h"
#include "progression/skins/SkinData.h"
#include "progression/widgets/UnitCard.h"

namespace game {
namespace {

constexpr Color kBeaten{0.5f, 0.5f, 0.5f, 1};
constexpr Color kUndecided{0.55f, 0.55f, 0.55f, 0.55f};
constexpr Color kOwnName{0.07f, 0.64f, 0.72f, 1};  // a cyan that reads on parchment
constexpr char kFigureClip[] = "Chung/idle";

// The icon tag is markup, so both callers pass the result to SetText, whereas names go through
// SetPlainText.
std::string PowerText(int power) {
    return fmt::format("<sprite index=0>{0}", power);
}

}  // namespace

void ItemPlayer::OnCreate() {
    OnTap("buttonInfo", [this] { ShowInfo(); });
    SetAvatarBorderColor(Figure::Undecided);
}

// A taken place shows the line alone, an undecided one adds the mask and the unknown sign, and a
// beaten one shows mask and skull with no line.
void ItemPlayer::SetMarks(bool masked, bool skull, bool unknown, bool line) {
    SetVisible("mask", masked);
    SetVisible("skullObj", skull);
    SetVisible("unknownObj", unknown);
    SetVisible("lineConnectObj", line);
}

void ItemPlayer::SetUnknown() {
    SetInteractable(false);  // there is nothing to show yet
    SetMarks(true, false, true, true);
    SetPlainText("txName", "");
    SetText("txPower", "");
    SetVisible("imgAvatar", false);
    SetAvatarBorderColor(Figure::Undecided);
}

void ItemPlayer::SetDead() {
    SetInteractable(false);
    SetMarks(true, true, false, false);
    SetColor("info", kBeaten);
    SetColor("border", kBeaten);
    SetAvatarBorderColor(Figure::Undecided);
    // This must follow SetAvatarBorderColor, which has just given the figure the translucent
    // undecided grey.
    Get<Skeleton>("avatar").color = kBeaten;
}

void ItemPlayer::SetInfo(std::shared_ptr<Player> player, bool isPlayer) {
    SetMarks(false, false, false, true);
    SetVisible("imgAvatar", true);
    SetColor("info", Color{});
    SetColor("border", Color{});
    SetAvatarBorderColor(isPlayer ? Figure::Player : Figure::Opponent);
    // The player's own place ignores `player`, so callers pass nullptr; name, power and picture
    // come from the login and PlayerData, and there is nothing to tap.
    if (isPlayer) {
        const FacebookLoginManager& login = FacebookLoginManager::Instance();
        SetPlainText("txName", login.isLoggedIn() ? login.userName : "Player");
        SetColor("txName", kOwnName);
        SetText("txPower", PowerText(RoundToInt(PlayerData::Instance().POWER())));
        SetSprite("imgAvatar", login.HasAvatar() ? login.avatarSprite : SkinData::GetRandomPlayerAvatar());
        SetInteractable(false);
        return;
    }
    SetInteractable(true);
    SetColor("txName", ThemeColor("enemy"));
    if (!player) return;
    SetSprite("imgAvatar", PvpLevelData::Instance().AvatarOf(*player));
    SetPlainText("txName", player->Name);
    SetText("txPower", PowerText(PvpLevelData::GetPowerScore(*player)));
    // Moved last, because the name and power above are still read through `player`.
    playerInfo = std::move(player);
}

// Only a place with an opponent to look at carries the sign that it can be tapped.
void ItemPlayer::SetInteractable(bool value) {
    SetEnabled("buttonInfo", value);
    SetVisible("info", value);
}

void ItemPlayer::SetLineColor(Color color) {
    // Pieces of the line without an Image are passed over.
    for (const auto& piece : Child("lineConnectObj").Children()) {
        if (Image* image = piece->Find<Image>()) image->color = color;
    }
}

// The figure wears its side's colours; undecided places and beaten ones stand in grey.
void ItemPlayer::SetAvatarBorderColor(Figure look) {
    Skeleton& figure = Get<Skeleton>("avatar");
    const UnitSkin skin =
        look == Figure::Opponent && playerInfo ? playerInfo->GetUnitSkin(UnitType::SWORD) : UnitSkin::NONE;
    PreviewUnit(figure, UnitType::SWORD, skin, look == Figure::Opponent);
    figure.Clear();  // it stands still until its place is in play
    figure.color = look == Figure::Undecided ? kUndecided : Color{};
}

// Call this after SetInfo, since SetAvatarBorderColor clears the running clip.
void ItemPlayer::SetBorderAnimation() {
    Get<Skeleton>("avatar").Loop(kFigureClip);
}

// The opponent's armies, for information: the level is built for the popup only.
void ItemPlayer::ShowInfo() {
    if (!playerInfo) return;
    PvpLevelData& pvp = PvpLevelData::Instance();
    // The tournament's OnPlayClick sets the opponent again from its own choice, so looking at
    // another bot here does not change whom the round is fought against.
    pvp.pvpOpponentData = playerInfo;
    const Level level(*playerInfo, true);
    PopupConfirm::Instance().Show(
        level, std::to_string(PvpLevelData::GetPowerScore(*playerInfo)),
        [] {
            PvpLevelData& left = PvpLevelData::Instance();
            left.ClearConquerTracking();
            left.pvpGameRewardsList.clear();
        },
        true);
}

}  // namespace game
