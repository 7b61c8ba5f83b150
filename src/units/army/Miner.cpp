/*
 * Runs the miner's round as substates of SPECIAL: APPROACH joins a pile's queue and walks to the
 * place given, MINE fills the bag, DROPOFF carries it home and pays it into the army's gold. He
 * holds targetGoldPile for as long as he is in that pile's queue, and LeavePile gives up both
 * together. RETREAT breaks the round off, and Flee takes it up again when the order changes.
 */
#include "units/army/Miner.h"

#include "battle/GameManager.h"
#include "battle/army/Army.h"
#include "battle/field/GoldPile.h"
#include "battle/levels/Level.h"
#include "battle/stats/CharacterData.h"
#include "battle_ui/effects/EffectManager.h"
#include "battle_ui/powerups/BoosterManager.h"
#include "progression/statues/SkinStatueBase.h"

namespace game {
namespace {

constexpr int kBagSize = 100;
constexpr float kHomeLineX = 19;
constexpr float kLadenSpeed = 1.25f;
constexpr float kLadenClipRate = 2.25f;

}  // namespace

void Miner::Configure(const Config& fields) {
    UnitBase::Configure(fields);
    fields.Read("mineClips", mineClips);
    fields.Read("dropClips", dropClips);
    fields.Read("mineEffect", mineEffect_);
    fields.Read("pickPoint", pickPoint_);
}

void Miner::Spawn(const SpawnArgs& args) {
    CharacterData& stats = CharacterData::Instance();
    targetGoldPile = nullptr;
    _goldHolding = 0;
    maxGold = kBagSize + stats.GoldBagSize(kBagSize);
    // The mining technology speeds up the player's miners alone, while the bag bonus above is
    // added for both sides.
    skill_ = args.enemy ? 1 : 1 + stats.MiningSpeed(1);

    UnitBase::Spawn(args);
    unladenSpeed_ = baseData->FINALMOVESPEED();
    attackRange = interceptRange = selfDefendRange = 0;
    state = UnitState::SPECIAL;
    substate = MinerSubState::APPROACH;
    // The statue's skin comes last, so that what it changes on the miner is not overwritten by the
    // values set above.
    if (SkinStatueBase* skin = SkinStatueBase::Of(IsEnemy())) skin->UpdateMiner(*this);
}

void Miner::UpdateUnitBehaviour() {
    PreventDead();
    if (IsStunned()) return;
    // A miner has no place in the formation: being told to form up sends him back to work.
    if (state == UnitState::FORMATION) {
        state = UnitState::SPECIAL;
        substate = MinerSubState::APPROACH;
    }
    // This uses the scale worked out in the previous update, as the next line renews it. The clip
    // thus follows a gold rush one update late.
    UpdateAnimationSpeed();
    MultiplyAttackSpeed();

    if (state == UnitState::RETREAT) return Flee();
    if (state != UnitState::SPECIAL) return UnitBase::UpdateUnitBehaviour();
    switch (substate) {
        case MinerSubState::APPROACH: return Approach();
        case MinerSubState::MINE: return Mine();
        case MinerSubState::DROPOFF: return CarryHome();
        case MinerSubState::QUEUE: return;
    }
}

void Miner::UpdateAnimationSpeed() {
    const bool mining = state == UnitState::SPECIAL && substate == MinerSubState::MINE;
    _skeleton->stateRate = mining ? miningAnimatonTimeScale : 1;
}

void Miner::MultiplyAttackSpeed() {
    miningAnimatonTimeScale = !IsEnemy() && BoosterManager::Instance().wasMinerGoldRush ? 2 : 1;
    // Damage serves as his gold a second: 20 with a gold rush and a skill_ of 1.5 gives 20 * 2 *
    // 1.5 = 60.
    mineSpeed = damage * miningAnimatonTimeScale * skill_;
}

void Miner::Approach() {
    if (!targetGoldPile) {
        targetGoldPile = FindBestGoldPile();
        if (!targetGoldPile) return PlayIdleAnimation();
        // He joins the queue once, when he picks the pile. His place is asked for anew in each
        // update, so he moves when the queue gives him another.
        targetGoldPile->MinerEnqueue(*this);
    }
    const Vec2 place = targetGoldPile->GetQueuePosition(*this);
    if (!MoveToward(place.x, place.y, false)) return PlayMoveAnimation();

    Face(targetGoldPile->x);
    if (!targetGoldPile->CanIMineNow(*this)) return PlayIdleAnimation();
    substate = MinerSubState::MINE;
    PlayActionAnimation();
}

// The least crowded pile of his half; of equals, the one nearest home.
GoldPile* Miner::FindBestGoldPile() const {
    const GameManager& battle = GameManager::Instance();
    const std::string& kind = battle.Level_Type();
    if (IsEnemy() && (kind == LevelType::kSurvival2 || kind == LevelType::kRushHour2)) return nullptr;

    // Pairs compare by queue first, then by distance. With one miner at each, piles 12 and 16 from
    // the middle rank (1, -12) and (1, -16), and the second, being lower, wins.
    const auto rank = [](const GoldPile& pile) { return std::pair(pile.GetQueueNumber(), -std::abs(pile.x)); };
    GoldPile* best = nullptr;
    for (GoldPile* pile : battle.goldPiles) {
        if (pile->x * Forward() <= 0 && (!best || rank(*pile) <= rank(*best))) best = pile;
    }
    return best;
}

void Miner::Mine() {
    // The bag never overfills: 99.5 plus 1 is cut to a maxGold of 100, and that exact value is
    // what ends the mining.
    _goldHolding = std::min(maxGold, _goldHolding + mineSpeed * DeltaTime());
    if (_goldHolding < maxGold) return;
    substate = MinerSubState::DROPOFF;
    LeavePile();
}

void Miner::CarryHome() {
    if (!MoveToward(kHomeLineX * SideSign(IsEnemy()), z, false)) return PlayMoveAnimation();
    substate = MinerSubState::APPROACH;
    DropGold();
}

void Miner::Flee() {
    // Repeated in each update of the flight, but after the first he has no pile and it does
    // nothing.
    LeavePile();
    if (MoveToward(GameManager::Instance().MAX_X * SideSign(IsEnemy()), z, false)) {
        DropGold();
        PlayIdleAnimation();
    } else {
        PlayMoveAnimation();
    }
    if (OwnArmy().globalOrder == GlobalOrder::RETREAT) return;
    state = UnitState::SPECIAL;
    // Gold kept from a broken-off flight is not lost. A full bag goes home, and a part-filled one
    // is topped up at a pile.
    substate = _goldHolding >= maxGold ? MinerSubState::DROPOFF : MinerSubState::APPROACH;
}

void Miner::DropGold() {
    if (_goldHolding <= 0) return;
    // Emptying the bag as it is read keeps the same gold from being paid twice. Whole coins count:
    // 37.8 pays 37 and the rest is dropped.
    const float coins = std::floor(std::exchange(_goldHolding, 0));
    PlayAnySound(dropClips);
    if (!IsEnemy()) {
        const Vec2 head = headPivot->WorldPosition();
        EffectManager::Instance().SpawnPlusGold(head.x, head.y, TruncateToInt(coins));
    }
    OwnArmy().AddGold(coins);
}

void Miner::LeavePile() {
    if (targetGoldPile) targetGoldPile->MinerDequeue(*this);
    targetGoldPile = nullptr;
}

void Miner::Kill(UnitBase* source, bool knock, bool withDivinePunishment) {
    UnitBase::Kill(source, knock, withDivinePunishment);
    // A dead miner must give up his place, or he would go on counting in the queue by which others
    // choose a pile.
    LeavePile();
}

// Each step sets his speed anew, so no freeze slows him.
void Miner::PlayMoveAnimation() {
    if (substate != MinerSubState::DROPOFF) {
        walkSpeed = unladenSpeed_;
        return UnitBase::PlayMoveAnimation();
    }
    walkSpeed = kLadenSpeed;
    _skeleton->rate = 1;
    // UpdateAnimationSpeed puts stateRate back to 1 earlier in the same update, so the laden rate
    // has to be set on each step.
    _skeleton->stateRate = kLadenClipRate;
    PlayLoop("Miner/Miner_walk2");
}

void Miner::PlayActionAnimation() {
    _skeleton->rate = 1;
    PlayLoop(GetRandomAction(_animAction));
}

void Miner::OnActionEvent(std::string_view event) {
    if (event != ACTION_EVENT) return;
    PlayAnySound(mineClips);
    engine::Spawn(mineEffect_, GetNode().WorldTransform() * pickPoint_);
}

}  // namespace game
