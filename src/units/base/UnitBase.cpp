/*
 * Prepares a unit for battle. Configure and OnCreate set up its fields and find the nodes it works
 * with, and Spawn then starts each new life, since units are pooled and reused. Spawn's steps
 * build on one another: old state is cleared, stats and side are set, the skin is put on, and then
 * the unit starts its clips, its bar and its place in the army. The helpers at the top settle an
 * enemy's level and skin, which depend on the game mode.
 */
#include "units/base/UnitBase.h"

#include "battle/GameManager.h"
#include "battle/army/Army.h"
#include "battle/field/HpBar.h"
#include "battle/field/UnitManager.h"
#include "battle/flow/GameEventManager.h"
#include "battle/levels/Level.h"
#include "battle/stats/Character.h"
#include "battle/stats/Player.h"
#include "battle_ui/hud/GameUIManager.h"
#include "battle_ui/hud/HPPanelManager.h"
#include "foundation/GlobalSetting.h"
#include "foundation/data/DataManager.h"
#include "home/tutorials/GameUITutorial.h"
#include "online/pvp/PvpLevelData.h"
#include "progression/skins/SkeletonSkinDatabase.h"
#include "units/status/UnitStatus.h"

namespace game {
namespace {

constexpr float kGuardMargin = 4;  // a unit is on guard this far beyond its sight

template <class T>
T* FirstAtOrBelow(const Node& node) {
    // The first match wins, and null means there is none.
    const std::vector<T*> found = node.FindAll<T>();
    return found.empty() ? nullptr : found.front();
}

Node* ChildOrSelf(Node& node, std::string_view name) {
    Node* child = node.FindChild(name);
    // Never null, so the pivots can be used without a test.
    return child ? child : &node;
}

// Null outside PvP, and also when no opponent data is held. The pointer is borrowed from
// PvpLevelData.
const Player* PvpOpponent() {
    if (!GlobalSetting::Instance().CheckMode(PLAY_MODE::PVP)) return nullptr;
    return PvpLevelData::Instance().pvpOpponentData.get();
}

// The first source that applies wins: reinforcement, PvP opponent, endless mode, then the level's
// own table. A level must be loaded even for PvP, as it is dereferenced first.
int EnemyLevel(UnitType type, bool reinforce) {
    const Level& level = *GameManager::Instance().level;
    if (reinforce) return level.GetEnemyReinforceLevel(type);
    if (const Player* opponent = PvpOpponent()) return opponent->GetUnitLevel(type);
    if (GlobalSetting::Instance().CheckStatus(PLAYER_STATUS::PLAYING_ENDLESS)) {
        return level.GetReinforceEnemyUnit(type).level;
    }
    return level.GetEnemyUnitLevel(type);
}

UnitSkin EnemySkin(UnitType type, const SpawnArgs& args) {
    // Reinforcements keep the skin they were sent with, even in PvP.
    const Player* opponent = args.reinforce ? nullptr : PvpOpponent();
    if (!opponent) return args.skin;
    // Gold for a power-up applies to a PvP opponent's units. Other enemies have already returned
    // with args.skin.
    return args.booster ? UnitSkin::GOLD : opponent->GetUnitSkin(type);
}

}  // namespace

// A plain skin system fills the pointer until Dress replaces it at the first spawn.
UnitBase::UnitBase() : skinSystem(std::make_unique<SkinSystemBase>()) {}

UnitBase::~UnitBase() = default;

void UnitBase::Configure(const Config& fields) {
    ObjectBase::Configure(fields);
    fields.ReadOptional("type", type);
    fields.ReadOptional("arrowHeight", arrowHeight);
    // UnitBase::InitStat overwrites this at spawn with the value from the stat row.
    fields.ReadOptional("receivedDamage", receivedDamage);
    fields.ReadOptional("tempRange", tempRange);
    fields.ReadOptional("tempSpeed", tempSpeed);
    fields.ReadOptional("baseWalkSpeed", baseWalkSpeed);
    fields.ReadOptional("timeAnimAttack", timeAnimAttack);
    fields.ReadOptional("timeAnimSpecial", timeAnimSpecial);
    fields.ReadOptional("playerColor", playerColor);
    fields.ReadOptional("enemyColor", enemyColor);
    fields.ReadOptional("hasSpecialSkin", hasSpecialSkin);
    fields.ReadOptional("lstSfxDie", lstSfxDie);

    fields.ReadOptional("_animIdle", _animIdle);
    fields.ReadOptional("_animDefendIdle", _animDefendIdle);
    fields.ReadOptional("_animWalk", _animWalk);
    fields.ReadOptional("_animDefendWalk", _animDefendWalk);
    fields.ReadOptional("_animAction", _animAction);
    fields.ReadOptional("_animKnockBack", _animKnockBack);
    fields.ReadOptional("_animRecovery", _animRecovery);
    fields.ReadOptional("_animDead", _animDead);
    fields.ReadOptional("_animKnockBackDead", _animKnockBackDead);
    fields.ReadOptional("_animDivinePunishment", _animDivinePunishment);
    fields.ReadOptional("_animCheer", _animCheer);
    fields.ReadOptional("_animLose", _animLose);
}

void UnitBase::OnCreate() {
    ObjectBase::OnCreate();
    Node& node = GetNode();
    _skeleton = FirstAtOrBelow<Skeleton>(node);
    // A renderer that is already set is kept, and GetOrder reads its sorting order.
    if (!rdr) rdr = _skeleton;
    hpBar = FirstAtOrBelow<HpBar>(node);
    unitStatus = node.Find<UnitStatus>();
    hitbox = node.FindChild("hitbox");
    headPivot = ChildOrSelf(node, "headPivot");
    bodyPivot = ChildOrSelf(node, "bodyPivot");
}

void UnitBase::ResetScale() {
    // A negative x scale mirrors the figure: at scale 1.2 an enemy gets -1.2 by 1.2.
    GetNode().scale = {scale * Forward(), scale};
}

void UnitBase::Spawn(const SpawnArgs& args) {
    ForgetLastLife();
    // Reads args.enemy because _enemy still holds the last life's side until InitStat runs.
    if (hitbox) hitbox->tag = args.enemy ? "Enemy Hitbox" : "Player Hitbox";
    InitStat(args);
    live = true;
    health = healthMax;
    state = type == UnitType::BASE_ARCHER ? UnitState::RETREAT : UnitState::FORMATION;
    SetPosition(args.px, args.py, args.pz);
    // Needs unitSkin and _enemy from InitStat, and must come before the idle clip, since it sets
    // the rig.
    Dress();
    PlayIdleAnimation();  // the starting army is seen before play begins
    ListenToClipEvents();
    // Dress has just put a new skin system here, so this call cannot move above it.
    skinSystem->Spawn(*this);
    InitHpBar();
    Enlist();
}

// Clears what the last life left behind. The hold and chill flags can simply be dropped, because
// InitStat gives a fresh walkSpeed right after. The idle flag must go too, or PlayIdleAnimation
// would return without starting a clip.
void UnitBase::ForgetLastLife() {
    target = nullptr;
    _formation = nullptr;
    _despawnCount = recoverTime = 0;
    _knockSpeedX = _knockSpeedY = 0;
    _needToSelfDefend = wasPlayAnimIdle = isUsingBooster = false;
    held_ = chilled_ = false;
}

// Fills the stats from the row of this type. Enemy values depend on the level and partly on the
// skin, while the player's come from the FINAL getters. The side is set first, as later steps of
// Spawn read it.
void UnitBase::InitStat(const SpawnArgs& args) {
    const Character& row = DataManager::Instance().Character(type);
    baseData = &row;
    _enemy = args.enemy;
    if (_enemy) {
        const int level = EnemyLevel(type, args.reinforce);
        unitSkin = EnemySkin(type, args);
        healthMax = row.ENEMYHP(level, unitSkin);
        damage = row.ENEMYDAMAGE(level, unitSkin);
        receivedDamage = row.ENEMYRECEIVEDDAMAGE();
        walkSpeed = row.ENEMYMOVEMENTSPEED(unitSkin);
        attackSpeed = row.ENEMYATTACKSPEED();
        price = row.ENEMYPRICE();
    } else {
        // A power-up's unit is gold whatever skin the player has equipped.
        unitSkin = args.booster ? UnitSkin::GOLD : row.EquippedSkin();
        healthMax = row.FINALHP();
        damage = row.FINALDAMAGE();
        receivedDamage = row.FINALRECIEVEDDAMAGE();
        walkSpeed = row.FINALMOVESPEED();
        attackSpeed = row.FINALATTACKSPEED();
        price = row.FINALPRICE();
    }
    health = healthMax;
    // A small spread keeps units of a kind from moving as one: with tempSpeed 0.25, a speed of 2
    // ends up between 1.75 and 2.25.
    walkSpeed += RandomFloat(-tempSpeed, tempSpeed);
    interceptRange = row.range_see;
    // A sight of 6 puts the unit on guard at 10, before it can intercept.
    selfDefendRange = row.range_see + kGuardMargin;
    attackRange = row.range + RandomFloat(-tempRange, tempRange);
    // The tutorial may not exist, and it hears of the player's units alone.
    if (GameUITutorial* tutorial = GameUITutorial::Existing(); tutorial && !_enemy) tutorial->EvtSpawnUnit.Raise(type);
}

void UnitBase::Dress() {
    SkeletonSkinDatabase wardrobe(this, unitSkin, type == UnitType::ARCHER);
    // Ownership moves out of the local wardrobe, so the skin system outlives this function.
    skinSystem = std::move(wardrobe.skinbase);
    _skeleton->SetRig(wardrobe.dataAsset);
    _skinMix = wardrobe.GetSkinmix(type);
    ApplySkinMix();
}

void UnitBase::ApplySkinMix() {
    _skeleton->SetSkins(_skinMix);
    // The colour follows the side, so this has to run after _enemy is set.
    _skeleton->teamColor = _enemy ? enemyColor : playerColor;
}

void UnitBase::SetSkin(bool isAdd, std::string_view skinName) {
    // The comparison relies on the order of UnitType: kinds after MINION are left alone, as are
    // units with a special skin or no mix.
    if (type > UnitType::MINION || hasSpecialSkin || _skinMix.empty()) return;
    if (isAdd) {
        // Duplicates are not checked: a name added twice needs two removals, since each erases the
        // first match.
        _skinMix.emplace(_skinMix.begin(), skinName);
    } else if (const auto worn = std::ranges::find(_skinMix, skinName); worn != _skinMix.end()) {
        _skinMix.erase(worn);
    }
    ApplySkinMix();
}

void UnitBase::ListenToClipEvents() {
    // OnActionEvent is virtual, so each event reaches the override of the unit's own kind.
    _skeleton->clipEvent.Subscribe(*this, [this](std::string_view event) { OnActionEvent(event); });
}

void UnitBase::InitHpBar() {
    // The bar is optional in the template. It takes healthMax and the side, so InitStat must have
    // run.
    if (hpBar) hpBar->Init(!_enemy, healthMax, _enemy ? HpBar::kEnemyColor : HpBar::kPlayerColor);
}

void UnitBase::Enlist() {
    // This comes before the type test below, so the player's kinds that are not counted hear the
    // call as well.
    if (GameEventManager* events = GameEventManager::Existing(); events && !_enemy) {
        events->EvtCallReinforce.Subscribe(*this, [this] { HandleCallReinforce(); });
    }
    // Kinds ordered before MINER are neither moved under a unit parent nor counted.
    if (type < UnitType::MINER) return;
    GetNode().SetParent(GameManager::Instance().SideOf(_enemy).GetUnitParent(type));
    // Each count added here has to be taken off again at death, as Minion::ReportDeath does with
    // -1.
    OwnArmy().UpdateUnitNumber(type, 1);
    if (HPPanelManager* panel = EndlessPanel()) panel->UpdatePlayerHpScoreWhenSpawnUnit(healthMax);
}

HPPanelManager* UnitBase::EndlessPanel() const {
    // Enemy units and other modes have no share in the endless health panel. The HUD itself may
    // also be absent, so callers must test for null.
    if (_enemy || !GlobalSetting::Instance().CheckStatus(PLAYER_STATUS::PLAYING_ENDLESS)) return nullptr;
    const GameUIManager* hud = GameUIManager::Existing();
    return hud ? hud->hpEndlessMode : nullptr;
}

Army& UnitBase::OwnArmy() const {
    return Army::Of(_enemy);
}

bool UnitBase::IsStunned() const {
    // A dead unit does not count as stunned, whatever its status still says, and a template
    // without a UnitStatus is never stunned.
    return live && unitStatus && unitStatus->isStun;
}

}  // namespace game
