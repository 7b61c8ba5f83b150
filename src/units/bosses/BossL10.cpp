/*
 * Runs a boss that fights through routines and clip callbacks instead of the per-frame state
 * machine. The end of the intro clip starts the aura and schedules the first wave. A wave begins
 * as a SUMMON clip, whose event starts the routine that brings the creatures. Each creature is
 * given this boss, and MyAllyDied decides whether the next wave is due. IsFighting is asked after
 * the waits, because the boss may have died or the battle ended meanwhile.
 */
#include "units/bosses/BossL10.h"

#include "battle/GameManager.h"
#include "battle/camera/CameraShake.h"
#include "battle/stats/BossData.h"
#include "battle/stats/Character.h"
#include "battle_ui/effects/StatusOrder.h"
#include "foundation/sound/SoundManager.h"
#include "units/creatures/ChapterOneUnitBase.h"

namespace game {
namespace {

constexpr float kSetBackFromEdge = 4.6f;
constexpr float kRootHeight = 0.3f;
constexpr float kSecondsUntilRoar = 2;  // into the entrance, when the flower opens

constexpr int kLaterWavesOnNormal = 3;
constexpr float kSecondsUntilFirstWave = 3;
constexpr float kSummonPause = 1;
constexpr float kMostSecondsBetweenCreatures = 0.2f;
constexpr float kBroodWestX = -6;
constexpr float kBroodEastMargin = 6;
constexpr float kBroodFrontShift = 1;
constexpr float kBroodBackShift = 3;

constexpr float kAuraSeconds = 1;

}  // namespace

BossL10::Ally BossL10::Ally::FromConfig(const Config& fields) {
    return {fields.Get<std::string>("creature"), fields.Get<int>("min"), fields.Get<int>("max")};
}

void BossL10::Configure(const Config& fields) {
    Boss::Configure(fields);
    fields.Read("introAnimation", introAnimation);
    fields.Read("skillAnimation", skillAnimation);
    fields.Read("allies", allies);
    fields.Read("call", call);
    fields.Read("summon", summon);
}

void BossL10::Spawn(const SpawnArgs& args) {
    Enter(BossData::GetBossData(1), args);
    // Enter has already placed it at the bare spawn point, so this has to follow: a px of 20
    // becomes 15.4.
    SetPosition(args.px - kSetBackFromEdge, args.py + kRootHeight, args.pz);
    state = UnitState::NONE;
    // Uses the mode that Enter has just read from the level; each step up in mode adds one wave.
    totalWaves = kLaterWavesOnNormal + static_cast<int>(mode);
    UpdateAnimation(Act::INTRO);
}

BossL10::SkillData BossL10::Skill() const {
    // The aura's strength depends on the mode, while radius and threshold are the same in all
    // modes.
    return {.auraDamageFraction = EntryOf(baseStat->value_3, static_cast<int>(mode)),
            .auraRadius = baseStat->value_2[0],
            .waveThreshold = baseStat->value_4[0]};
}

bool BossL10::IsFighting() const {
    return live && !GameManager::Instance().IsOver();
}

void BossL10::Kill(UnitBase* source, bool knock, bool withDivinePunishment) {
    // Boss::Kill has the same guard, but returning from it would not stop the lines below, and the
    // victory would be declared again.
    if (!live) return;
    Boss::Kill(source, knock, withDivinePunishment);
    GetNode().Child("aura").SetActive(false);
    GameManager::Instance().WinWhenDefeatFinalBoss();
}

void BossL10::Animate(Act act, Action onComplete) {
    switch (act) {
        case Act::INTRO:
            Delay(kSecondsUntilRoar, [this] { SoundManager::Instance().PlaySfxRewind(roar); });
            // Nothing fights before this clip is over: waves and aura both start from its
            // completion.
            return PlayOnce(introAnimation, [this] {
                StartSummonMyWave(kSecondsUntilFirstWave);
                StartRoutine(WitheringEnemyUnitNearMe());
                UpdateAnimation(Act::IDLE);
            });
        case Act::SUMMON:
            SoundManager::Instance().PlaySfxRewind(call);
            return PlayOnce(_animAction.at(0), [this] { UpdateAnimation(Act::IDLE); });
        case Act::SKILL: return PlayLoop(skillAnimation);
        default: return Boss::Animate(act, std::move(onComplete));
    }
}

void BossL10::OnActionEvent(std::string_view event) {
    // Tied to the clip's event, so the creatures appear at the gesture and not when the clip
    // starts.
    if (event == "TrieuHoi") StartRoutine(StartingSummonUnit());
}

void BossL10::StartSummonMyWave(float delayTime) {
    Delay(delayTime, [this] {
        if (!IsFighting()) return;
        CameraShake::Instance().Vibrate(4.5f, 0.035f);
        UpdateAnimation(Act::SUMMON);
    });
}

void BossL10::MyAllyDied() {
    --waveUnitCounter;
    if (!PossibleToSummonNewWave()) return;
    // Blocks further waves for kSummonPause, so that several creatures dying together start one
    // wave and not one each.
    cannotSummonThisTime = true;
    --totalWaves;
    Delay(kSummonPause, [this] { cannotSummonThisTime = false; });
    StartSummonMyWave(0);
}

bool BossL10::PossibleToSummonNewWave() const {
    // The total runs over all waves so far: with 6 and 4 drawn and 3 alive the share is 0.3, which
    // passes a threshold of 0.4. Whole-number division would give 0 here.
    const float shareAlive = static_cast<float>(waveUnitCounter) / static_cast<float>(waveUnitTotal);
    return shareAlive < Skill().waveThreshold && !cannotSummonThisTime && totalWaves > 0;
}

// No kind comes a second time before every kind has come once.
BossL10::Ally BossL10::DrawAlly() {
    // Refilled only when empty: with three kinds, the fourth draw starts a new round. allies must
    // hold at least one entry.
    if (unsummoned_.empty()) unsummoned_ = allies;
    const auto drawn = unsummoned_.begin() + RandomInt(0, static_cast<int>(unsummoned_.size()));
    // Moved out before the erase, which shifts the later entries over its place.
    Ally ally = std::move(*drawn);
    unsummoned_.erase(drawn);
    return ally;
}

Routine BossL10::StartingSummonUnit() {
    const Ally ally = DrawAlly();
    const int size = RandomInt(ally.min, ally.max);
    // Raised before the first creature arrives, so a death during the wave is already measured
    // against the new total.
    waveUnitTotal += size;
    for (int i = 0; i <= size && IsFighting(); ++i) {
        SpawnBossAlly(ally.creature);
        ++waveUnitCounter;
        co_await Seconds(RandomFloat(0, kMostSecondsBetweenCreatures));
    }
}

void BossL10::SpawnBossAlly(const std::string& bossAlly) {
    const GameManager& game = GameManager::Instance();
    // With a MAX_X of 30, creatures arrive anywhere from x = -6 to 24, not just beside the boss.
    const float unitX = RandomFloat(kBroodWestX, game.MAX_X - kBroodEastMargin);
    const float unitZ = RandomFloat(game.MIN_Z + kBroodFrontShift, game.MAX_Z + kBroodBackShift);
    ChapterOneUnitBase& creature = ChapterOneUnitBase::Summon(bossAlly, {unitX, unitZ}, 0);
    creature.SetMyBoss(*this);
    SoundManager::Instance().AssignSO(creature.GetNode(), summon);
}

Routine BossL10::WitheringEnemyUnitNearMe() {
    const SkillData skill = Skill();
    Node& aura = GetNode().Child("aura");
    // The picture and the test below use the same radius, so what the player sees is what withers.
    SetFieldScale(aura, Vec2{skill.auraRadius});
    aura.SetActive(true);

    // Holds skill by reference, which works across the waits because both live in the routine's
    // own frame.
    const auto inAura = [&](const UnitBase& unit) { return RangeToTarget(unit) <= skill.auraRadius; };
    while (IsFighting()) {
        // Collected before the first hit, since a hit can kill and so remove a unit from the list
        // that would be walked.
        const std::vector<UnitBase*> enemies = EnemiesThat(inAura);
        // A unit with healthMax 200 and a fraction of 0.05 is dealt 10 each second, before its
        // armour. The blow does not shrink as health falls, and kinds do not matter because
        // counter is false.
        for (UnitBase* unit : enemies) unit->Hit(unit->healthMax * skill.auraDamageFraction, *this, false, false, true);
        // A SUMMON clip is left to finish, since replacing it could lose the event that brings the
        // creatures. Its completion returns to IDLE, and the next round here chooses again.
        if (currentAnimation != Act::SUMMON) UpdateAnimation(enemies.empty() ? Act::IDLE : Act::SKILL);
        co_await Seconds(kAuraSeconds);
    }
}

}  // namespace game
