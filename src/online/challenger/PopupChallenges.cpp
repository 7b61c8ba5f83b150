/*
 * Builds a random opponent, gives it the name passed in, and shows it on a popup that leads either
 * back or into a PvP battle. Show keeps the opponent in changllenger and OnPlayClick builds the
 * level from that same object, so the power on the popup belongs to the opponent who is fought.
 * Both ways out hide the popup, but only Close runs the caller's onClose.
 */
#include "online/challenger/PopupChallenges.h"

#include "foundation/GlobalSetting.h"
#include "foundation/PlayContext.h"
#include "foundation/analytics/GlobalEventManager.h"
#include "foundation/effects/EffectUIManager.h"
#include "foundation/language/GameLanguage.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/util/FunctionCommon.h"
#include "online/challenger/ChallengeAndroidNotification.h"
#include "online/pvp/PvpBattle.h"
#include "online/pvp/PvpLevelData.h"

namespace game {
namespace {

constexpr float kFlagDegreesPerFrame = -1.7f;

}  // namespace

void PopupChallenges::Configure(const Config& fields) {
    fields.Read("flagSpriteList", flagSpriteList);
    fields.Read("openSound", openSound);
}

void PopupChallenges::OnCreate() {
    OnTap("btnPlay", [this] { OnPlayClick(); });
}

void PopupChallenges::Show(const std::string& nameData, Action onClose) {
    onCloseAction = std::move(onClose);
    GlobalEventManager::Instance().PopupChallengesTracking("show");

    PvpLevelData& pvp = PvpLevelData::Instance();
    changllenger = pvp.CreateAnOpponent();
    changllenger->Name = nameData;
    SetPlainText("changllengerName", nameData);
    SetText("changllengerPower", fmt::format("<sprite index=0>{0}", PvpLevelData::GetPowerScore(*changllenger)));
    SetPlainText("description", Localize("txt_challenge_request", nameData));
    SetSprite("avatarImage", pvp.AvatarOf(*changllenger));
    if (!flagSpriteList.empty()) SetSprite("flagImage", FunctionCommon::Random(flagSpriteList));
    // Comes after the last use of nameData. challengerName() returns a reference, so if a caller
    // passes that very string, OnShow clears it here.
    OnShow();
}

void PopupChallenges::OnShow() {
    SoundManager::Instance().PlaySfxOverride(openSound);
    ChallengeAndroidNotification::Clear();
    BasePopup::Show();
}

// The flag turns with the frames, as a banner in the wind would.
void PopupChallenges::OnUpdate() {
    Child("flagImage").rotation += kFlagDegreesPerFrame;
}

void PopupChallenges::Close() {
    GlobalEventManager::Instance().PopupChallengesTracking("skip");
    // The action is copied into the callback, which therefore needs nothing of the popup once the
    // hide has ended.
    BasePopup::Hide([close = onCloseAction] { Call(close); });
}

void PopupChallenges::OnPlayClick() {
    // The first tap sets the flag and passes; a later one returns before the battle is tracked and
    // set up again.
    if (std::exchange(isClick, true)) return;
    SoundManager::Instance().SwitchSceneSFX();
    GlobalEventManager::Instance().PopupChallengesTracking("play");
    GlobalSetting::Instance().SetStatus(PLAYER_STATUS::PLAYING_PVP);
    GlobalSetting::Instance().SetMode(PLAY_MODE::PVP);
    PvpLevelData& pvp = PvpLevelData::Instance();
    pvp.SetConquerRewards();
    pvp.CreatePvpLevel(*changllenger);
    pvp.pvpOpponentData = changllenger;
    DrawPvpBattlefieldAhead();
    // The battle loads after the transition and then the hide have ended. The call names BasePopup
    // because the popup's own Hide() goes to Close, which would track a skip and run onClose.
    EffectUIManager::Instance().AnimOut(Guarded(*this, [this] { BasePopup::Hide([] { LoadPvpBattle(); }); }));
}

}  // namespace game
