/*
 * Takes a statue through a battle. Spawn registers it with the GameManager, loads its health and
 * looks, and subscribes it to the count-time event through which its side is paid. Damage enters
 * at Hit, which lowers health and bar and shows the blow; then either Kill reports the win or
 * loss, or a surviving enemy statue may call for help. The flag activeImmotal turns hits away: the
 * call for help and ActiveStatueDefense both set it, and OnUpdate clears it when immotaltime runs
 * out. OnCreate has to come before Spawn, which writes to the label found there.
 */
#include "battle/statue/Goal.h"

#include "battle/GameManager.h"
#include "battle/camera/CameraShake.h"
#include "battle/camera/ScreenMngr.h"
#include "battle/enemy/EnemyControl.h"
#include "battle/field/HpBar.h"
#include "battle/flow/Context.h"
#include "battle/levels/Level.h"
#include "battle/stats/Player.h"
#include "battle/stats/Statue.h"
#include "battle/statue/StatueEffects.h"
#include "battle_ui/hud/GameUIManager.h"
#include "battle_ui/hud/HPPanelManager.h"
#include "battle_ui/offers/InstantOfferRow.h"
#include "engine/anim/Skeleton.h"
#include "engine/render/TextRenderer.h"
#include "foundation/data/DataManager.h"
#include "foundation/util/Vibration.h"
#include "online/account/FacebookLoginManager.h"
#include "online/pvp/PvpLevelData.h"
#include "progression/statues/SkinStatueManager.h"
#include "progression/upgrades/UnitUpgrade.h"

namespace game {

namespace {

constexpr float kStatueScale = 0.8f;
constexpr float kArrowHeight = 1.5f;
constexpr float kInset = 0.25f;  // towards the middle of the field
constexpr float kSunk = 0.5f;
constexpr int kLevelsPerPlinth = 10;

constexpr double kHealOfferShare = 0.7;
constexpr float kBonusSeconds = 5;

constexpr float kAlarmShakeDuration = 0.8f;
constexpr float kAlarmShakeAmount = 0.02f;
constexpr int kAlarmBuzzMilliseconds = 60;
constexpr float kFallShakeDuration = 0.35f;
constexpr float kFallShakeAmount = 0.05f;
constexpr int kFallBuzzMilliseconds = 250;
constexpr char kWobbleClip[] = "hit";

const Level& BattleLevel() {
    return *GameManager::Instance().level;
}

const Statue& Stats() {
    return DataManager::Instance().Statue();
}

}  // namespace

void Goal::Configure(const Config& fields) {
    UnitBase::Configure(fields);
    fields.Read("_playerGoalSkinList", _playerGoalSkinList);
    fields.Read("destroySFX", destroySFX);
}

// The template must have children named "tvName" and "shield", and a StatueRuin on the statue's
// own node. The other methods use these pointers without testing them.
void Goal::OnCreate() {
    UnitBase::OnCreate();
    tvName = &GetNode().Child<TextRenderer>("tvName");
    shield = &GetNode().Child<StatueShield>("shield");
    ruin_ = &GetNode().Get<StatueRuin>();
}

// The timer moves only while the statue is immune, so a value stored earlier waits untouched until
// activeImmotal is set.
void Goal::OnUpdate() {
    if (!activeImmotal) return;
    immotaltime -= DeltaTime();
    if (immotaltime > 0) return;
    activeImmotal = false;
    shield->Hide();
}

void Goal::Spawn(const SpawnArgs& args) {
    GameManager& game = GameManager::Instance();
    _enemy = args.enemy;
    (_enemy ? game.enemyGoal : game.playerGoal) = this;
    state = UnitState::NONE;
    // Loaded in advance: the call for reinforcements sets only the flag and relies on this time
    // being here already.
    immotaltime = static_cast<float>(BattleLevel().immortalTime);
    tempTimeExtraEarn = TIME_EXTRA_TO_EARN;
    arrowHeight = kArrowHeight;
    scale = kStatueScale;
    SetPosition(args.px, args.py, args.pz);

    tvName->text = SideName();
    _skeleton->teamColor = _enemy ? enemyColor : playerColor;
    _skeleton->Loop(_animIdle.front());

    // It is the player's statue that is mirrored, so the bar is told the opposite side.
    health = healthMax = static_cast<float>(MaxHealth());
    hpBar->Init(_enemy, healthMax, _enemy ? HpBar::kEnemyColor : HpBar::kPlayerColor);

    ApplyStatueSkin();
    GlobalSetting::Instance().EvtCounttime.Subscribe(*this, [this] { HandleCountTime(); });
}

// The name shown above the statue. It is empty outside PvP, so the label is then blank; a player
// who is not logged in appears as "Player".
std::string Goal::SideName() const {
    if (!InPvpMode()) return "";
    if (_enemy) return PvpLevelData::Instance().pvpOpponentData->Name;
    const FacebookLoginManager& account = FacebookLoginManager::Instance();
    return account.isLoggedIn() ? account.userName : "Player";
}

// The player's health comes from the same statue stats in every mode; only the enemy's depends on
// whether this is PvP or a level.
int Goal::MaxHealth() const {
    if (!_enemy) return Stats().HP();
    return InPvpMode() ? Stats().PvpHp() : BattleLevel().enemyStatueHp;
}

// A level's statue has no such skin: only the player's and an opponent's do.
void Goal::ApplyStatueSkin() {
    if (_enemy && !InPvpMode()) return;
    SkinStatueBase* skin =
        _enemy ? PvpLevelData::Instance().GetOpponentSkinStatueBase() : &SkinStatueManager::Instance().CURRENTSKIN();
    if (!skin) return;
    // The figure goes on first, because SetSkin on the player's statue changes only the plinth and
    // wears whatever figure_ holds by then.
    WearFigure(skin->skeletonSkinName);
    skin->UpdateGoal(*this);
}

void Goal::SetSkin(const std::string& skinName) {
    if (_enemy) return WearFigure(skinName);
    // Integer division gives one plinth for ten levels, shifted by one: 8 levels give 9 / 10 = 0,
    // 9 give 1, and 25 give 2. Beyond the end of the list the last plinth stays, and the list
    // needs at least one entry.
    const std::size_t step = (UnitUpgrade::Instance().StatueLevels() + 1) / kLevelsPerPlinth;
    plinth_ = _playerGoalSkinList[std::min(step, _playerGoalSkinList.size() - 1)];
    WearFigure(figure_);
}

void Goal::SetSkinLikePlayer() {
    WearFigure(SkinStatueManager::Instance().CURRENTSKIN().skeletonSkinName);
}

// Figure and plinth are set together, so a change of one has to pass the other along; figure_ is
// remembered for that.
void Goal::WearFigure(const std::string& skinName) {
    figure_ = skinName;
    _skeleton->SetSkins({figure_, plinth_});
}

void Goal::ResetScale() {
    const float facing = SideSign(_enemy);
    GetNode().scale = {facing * scale, scale};
    // The label is a child of the node that was just mirrored. Flipping it by the same sign
    // cancels the mirroring, so the name stays readable on both sides.
    tvName->GetNode().scale = {facing, 1};
}

void Goal::SetPosition(float px, float py, float pz) {
    x = px - SideSign(_enemy) * kInset;
    y = py - kSunk;
    z = pz;
    // Depth is turned into height on the screen: a statue whose z equals sScreenHeight gets no
    // shift, and others move by DEPTH_RATIO for each unit of difference. The drawing order follows
    // from the same z.
    GetNode().position = {x, offsetY + y + DEPTH_RATIO * (z - ScreenMngr::Instance().sScreenHeight)};
    _skeleton->sortingOrder = OrderAtDepth(z);
}

void Goal::Hit(float blow, UnitBase& /*source*/, bool /*knock*/, bool /*counter*/, bool /*enableBlood*/) {
    if (!live || activeImmotal) return;
    // Taken before the subtraction and capped at what was left: a blow of 50 on 30 health counts
    // as 30 lost, although health itself goes to -20.
    const float lost = std::min(blow, health);
    health -= blow;
    hpBar->SetHP(health);
    ShowHit();
    if (health <= 0) {
        Kill(nullptr, false, false);
    } else if (_enemy) {
        CallReinforcementsIfDue();
    }

    // A fatal blow gets here too, since Kill returns to this method; its lost health is therefore
    // still counted in endless mode. The heal offer starts at 70 percent, so at 700 or less of
    // 1000.
    if (_enemy) return;
    if (health <= kHealOfferShare * healthMax && (InStory() || InEndless())) {
        InstantOfferRow::Instance().ShowInstantHeal();
    }
    if (InEndless()) GameUIManager::Instance().hpEndlessMode->UpdatePlayerHpScoreWhenGetHit(lost);
}

void Goal::ShowHit() {
    Random& random = World::Current().cosmetic;
    // The exchange yields the old flag, so the alarm is true for the first hit and false for later
    // ones.
    const bool isAlarm = !std::exchange(inDanger, true);
    if (isAlarm) {
        CameraShake::Instance().Vibrate(kAlarmShakeDuration, kAlarmShakeAmount);
        Vibration::Vibrate(kAlarmBuzzMilliseconds);
    }
    // The first hit throws one or two bursts, later ones none or one. The random burst comes in
    // two cases out of three, as Int leaves out its upper bound.
    ruin_->Chip((isAlarm ? 1 : 0) + (random.Int(0, 3) > 0 ? 1 : 0));
    if (random.Int(0, 4) == 0) _skeleton->PlayOnce(kWobbleClip, [this] { _skeleton->Loop(_animIdle.front()); });
}

void Goal::CallReinforcementsIfDue() {
    // The level's value is a share of full health. With 0.5 and 1000 health, 500 left does not
    // call yet, but 499 does. Hit comes here only if the blow was survived, so a statue felled in
    // one blow calls nobody.
    if (reinforcementCalled || health / healthMax >= BattleLevel().hpCallReinforcement) return;
    reinforcementCalled = true;
    EnemyControl::Instance().CallReinforcement();
    // From here OnUpdate counts down immotaltime and hides the pulsing shield at the end.
    activeImmotal = true;
    shield->Pulse();
}

void Goal::Kill(UnitBase* /*source*/, bool /*knock*/, bool /*withDivinePunishment*/) {
    // Clearing `live` and testing its old value in one step lets a second call return at once, so
    // the result of the battle is reported a single time.
    if (!std::exchange(live, false)) return;
    hpBar->GetNode().SetActive(false);
    tvName->GetNode().SetActive(false);
    _skeleton->PlayOnce(_animDead.front());
    ruin_->SpawnGoalExplosion();
    SoundManager::Instance().AssignSO(GetNode(), destroySFX);
    if (_enemy) {
        GameManager::Instance().Win();
    } else {
        GameManager::Instance().Lose();
    }
    CameraShake::Instance().VibrateGoal(kFallShakeDuration, kFallShakeAmount);
    Vibration::Vibrate(kFallBuzzMilliseconds);
}

// The base income flows also while play is stopped; the level's extra payment counts only seconds of play.
void Goal::HandleCountTime() {
    Army& army = Army::Of(_enemy);
    const float extra = _enemy ? BattleLevel().enemyGoldExtra : BattleLevel().playerGoldExtra;
    if (_enemy) {
        army.AddGold(InPvpMode() ? Stats().PvpGoldPerSec() : extra);
    } else {
        army.AddGold(static_cast<float>(Stats().GoldPerSec()));
    }

    // The decrement stands last on purpose of order: ticks while play is stopped, or without an
    // extra payment, leave the counter alone. From 30 it reaches 0 on the thirtieth counted tick,
    // which pays the whole part of the amount, 2 for 2.9.
    if (!GameManager::Instance().isPlaying() || extra <= 0 || --tempTimeExtraEarn > 0) return;
    tempTimeExtraEarn = TIME_EXTRA_TO_EARN;
    army.AddGold(std::trunc(extra));
}

// The first payment comes after five seconds, and each one schedules the next. Every call from
// outside starts a chain of its own, so bonuses add up: 3 and then 5 bring 8 in every five
// seconds.
void Goal::UpdateGoldBonus(int value) {
    Delay(kBonusSeconds, [this, value] {
        Army::Of(_enemy).AddGold(static_cast<float>(value));
        UpdateGoldBonus(value);
    });
}

void Goal::ShowShield() {
    StartRoutine(ShowShieldAfterPanel());
}

Routine Goal::ShowShieldAfterPanel() {
    Log::Info("[GAME] Showing Shield!");
    while (GameUIManager::Instance().IsReinforcementMessageShown()) co_await NextFrame();
    shield->Show();
    co_await NextFrame();
    // If the statue is immune by now, the shield is left up and OnUpdate hides it when the time
    // ends.
    if (activeImmotal) co_return;
    shield->Hide();
    Log::Info("[GAME] Hiding Shield!");
}

void Goal::ActiveStatueDefense(float duration) {
    activeImmotal = true;
    // Replaces the time that is left instead of adding to it: 5 seconds given with 8 remaining end
    // after 5.
    immotaltime = duration;
    shield->Show();
}

}  // namespace game
