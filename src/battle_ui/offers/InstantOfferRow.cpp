/*
 * Raises offers of help during a battle and grants them when tapped. Each Show method checks the
 * mode and level, then uses up a flag so that the offer does not rise twice. A tap goes through
 * Take, which runs the grant at once if it is free and otherwise hands it to WatchVideo. The grant
 * hides the offer and passes the effect to GameManager or PlayerControl.
 */
#include "battle_ui/offers/InstantOfferRow.h"

#include "battle/GameManager.h"
#include "battle/army/PlayerControl.h"
#include "battle/flow/Context.h"
#include "battle/levels/Level.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Widget.h"
#include "foundation/analytics/Vocabulary.h"
#include "foundation/sound/SoundManager.h"
#include "home/tutorials/PointingHand.h"
#include "online/ads/WatchVideo.h"
#include "online/backend/Sync.h"

namespace game {
namespace {

constexpr int kOfferedTroops = 2;
constexpr int kLastLevelWithoutHelp = 4;
constexpr int kAdvantageFromLevel = 2;
constexpr float kRiseHeight = 120;

// Level 4 is the last without these offers, so 5 is the first that can have them.
bool IsPastTheFirstLevels() {
    return GameManager::Instance().level->id > kLastLevelWithoutHelp;
}

// The setting reads 0 until Adventages writes 1, so the advantage is free until it is first taken,
// across battles too.
bool IsAdvantageFree() {
    return The<Settings>().GetInt(Sync::FIRSTADVENTAGES) == 0;
}

}  // namespace

void InstantOfferRow::Configure(const Config& fields) {
    fields.Read("speedBtnSuport", speedBtnSuport);
    fields.Read("riseSound", riseSound_);
}

void InstantOfferRow::OnCreate() {
    using Row = InstantOfferRow;
    OnTap("instantTroopsObj",
          [this] { Take(AdsLocation::InstantTroops, isFreeInstantTroops, &Row::InstantTroopsActive); });
    OnTap("instantHealObj", [this] { Take(AdsLocation::InstantHeal, false, &Row::InstantHealActive); });
    OnTap("instantTimeObj", [this] { Take(AdsLocation::InstantTime, false, &Row::InstantTimeActive); });
    OnTap("goPlayerMoreAdvantages", [this] { HanderOnClickPlayerMoreAdvantages(); });
}

// Starts the offer 120 below its place and transparent, then lifts and fades it in. The tween is
// returned so that a caller can add a step for when it has arrived.
Tween InstantOfferRow::Raise(std::string_view offer) {
    SoundManager::Instance().PlaySfxRewind(riseSound_);
    Node& node = Child(offer);
    node.MoveToFront();
    node.SetActive(true);
    node.position.y = -kRiseHeight;
    node.alpha = 0;
    return Tween(*this, speedBtnSuport).MoveYTo(node, 0).FadeTo(node, 1);
}

void InstantOfferRow::ShowInstantTroops(bool isFree, UnitType customUnit) {
    GameManager& battle = GameManager::Instance();
    // The flag is exchanged last, so a call turned away by PvP or a finished battle does not use
    // up the offer.
    if (InPvpMode() || battle.IsOver() || !std::exchange(canShowInstantTroops, false)) return;
    if (customUnit != UnitType::GOAL) battle.instantTroopsType = customUnit;
    battle.instantTroopsValue = kOfferedTroops;
    isFreeInstantTroops = isFree;

    // Only a mage or a giant counts as a gift. The free label needs both the gift and `isFree`;
    // otherwise the video icon shows.
    const bool isGift = customUnit == UnitType::MAGE || customUnit == UnitType::GIANT;
    SetVisible("instantTroopsObj/tvFree", isFree && isGift);
    SetVisible("instantTroopsObj/iconVideo", !(isFree && isGift));
    SetText("instantTroopsObj/amount", fmt::format("+{}", kOfferedTroops));
    SetSprite("instantTroopsObj/picture", fmt::format("portraits/GOLD/{}", EnumName(battle.instantTroopsType)));
    Raise("instantTroopsObj").Then([this, isGift] {
        if (isGift) HoldPlayForTroops();
    });
}

void InstantOfferRow::HoldPlayForTroops() {
    GameManager& battle = GameManager::Instance();
    // Checked again because the rise takes time: the battle may have ended or the offer been taken
    // meanwhile, and play must not then be held for it.
    if (battle.IsOver() || !IsVisible("instantTroopsObj")) return;
    battle.SetPlaying(false);
    SetVisible("blind", true);
    SetKey("advice", "offer_gift");
    Widget& offer = Get<Widget>("instantTroopsObj");
    // The offer itself is moved, not copied, so its tap still leads to the same grant while play
    // is held.
    offer.MoveUnder(Child("lifted"));
    SetVisible("hand", true);
    PointAt(Get<Widget>("hand"), offer);
}

void InstantOfferRow::ShowInstantHeal() {
    if (InStory() && IsPastTheFirstLevels() && std::exchange(canShowInstantHeal, false)) Raise("instantHealObj");
}

void InstantOfferRow::ShowInstantTime() {
    // Unlike the heal, this is not limited to the story, but a kSurvival1 level never gets it.
    if (!IsPastTheFirstLevels() || GameManager::Instance().Level_Type() == LevelType::kSurvival1) return;
    if (std::exchange(canShowInstantTime, false)) Raise("instantTimeObj");
}

void InstantOfferRow::CheckPlayerMoreAdvantages() {
    const bool inLaterStory = InStory() && GlobalSetting::HighestLevelRequirement(kAdvantageFromLevel);
    // A daily challenge or an endless battle qualifies at any level; only the story has a level
    // requirement. The flag is again used up last.
    if (!(InDailyChallenge() || InEndless() || inLaterStory) || !std::exchange(canShowInstantAdvantages, false)) return;
    SetVisible("goPlayerMoreAdvantages/tvFree", IsAdvantageFree());
    SetVisible("goPlayerMoreAdvantages/iconVideo", !IsAdvantageFree());
    Raise("goPlayerMoreAdvantages");
}

void InstantOfferRow::Take(AdsLocation location, bool isFree, void (InstantOfferRow::*grant)()) {
    // An offer can outlast the battle on screen, so a tap after the end neither plays a video nor
    // grants anything.
    if (GameManager::Instance().IsOver()) return;
    if (isFree) return (this->*grant)();
    WatchVideo(*this, location, [this, grant] { (this->*grant)(); });
}

void InstantOfferRow::HanderOnClickPlayerMoreAdvantages() {
    Take(AdsLocation::InstantAdvantages, IsAdvantageFree(), &InstantOfferRow::Adventages);
}

void InstantOfferRow::InstantTroopsActive() {
    SetVisible("instantTroopsObj", false);
    SetVisible("blind", false);
    // The free grant is spent here, so it cannot carry over to a later tap.
    isFreeInstantTroops = false;
    GameManager::Instance().InstantTroopsActive();
}

void InstantOfferRow::InstantHealActive() {
    SetVisible("instantHealObj", false);
    GameManager::Instance().InstantHealActive();
}

void InstantOfferRow::InstantTimeActive() {
    SetVisible("instantTimeObj", false);
    // Sets the flag again so that more time can be offered anew in the same battle, which the
    // other grants here do not do.
    canShowInstantTime = true;
    GameManager::Instance().InstantTimeActive();
    // Play resumes only after the time has been granted.
    GameManager::Instance().SetPlaying(true);
}

void InstantOfferRow::Adventages() {
    // Written before the grant, so the next advantage asks for a video.
    The<Settings>().SetInt(Sync::FIRSTADVENTAGES, 1);
    SetVisible("goPlayerMoreAdvantages", false);
    PlayerControl::Instance().GrantAdvantage();
    PlayerControl::Instance().CheckAdvantage();
}

}  // namespace game
