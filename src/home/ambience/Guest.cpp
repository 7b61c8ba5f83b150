/*
 * Runs a camp figure as a chain of timed actions. OnStart calls Active, whose Prepare routine
 * waits for the rig, sets look and speed and makes the first decision; after that Perform plays
 * each action's clip and schedules the next decision. OnUpdate moves the figure only while isMove
 * is set. A plain guest that reaches an end of its strip breaks the chain in GoOut, and Active
 * starts it again a few seconds later.
 */
#include "home/ambience/Guest.h"

#include <algorithm>

#include "engine/anim/Skeleton.h"

namespace game {
namespace {

constexpr float kSecondsBetweenLooks = 0.1f;
constexpr float kMixSeconds = 0.5f;
constexpr float kPacePerSpeed = 20;  // canvas pixels a second
constexpr float kGaitPerSpeed = 1 / 1.5f;
constexpr float kChefX = 0;
constexpr int kLeftOrRight = 10;  // a draw from 0 to 10 above half of it starts on the left
constexpr float kJumpSeconds = 1.9f;

}  // namespace

void Guest::Configure(const Config& fields) {
    fields.Read("rangeMove", rangeMove);
    fields.ReadOptional("idleName", idleName);
    fields.ReadOptional("moveName", moveName);
    fields.ReadOptional("waveName", waveName);
    fields.ReadOptional("cookName", cookName);
    fields.ReadOptional("jumpName", jumpName);
    fields.ReadOptional("character", character);
    for (const Config& look : fields.Has("skeletonDatas") ? fields["skeletonDatas"].Items() : std::vector<Config>{}) {
        skeletonDatas.push_back(
            {look.Get<std::string>("rig"), look.Get<std::vector<std::vector<std::string>>>("skins")});
    }
    if (character == CharacterType::Guest && skeletonDatas.empty()) fields.Fail("a plain guest needs looks to take");
}

// Decoration draws from the cosmetic random source, so that the camp never changes what a battle would roll.
float Guest::Draw(float low, float high) const {
    return World::Current().cosmetic.Float(low, high);
}

void Guest::OnCreate() {
    skeleton = &GetNode().Get<Skeleton>();
    Node& node = GetNode();
    if (character == CharacterType::Chef) {
        node.position.x = kChefX;
        return;
    }
    // The upper bound of Int is left out, so the draw runs from 0 to 10, and 6 to 10 start on the
    // left: five chances in eleven.
    const bool fromLeft = World::Current().cosmetic.Int(0, kLeftOrRight + 1) > kLeftOrRight / 2;
    node.position.x = fromLeft ? rangeMove.x : rangeMove.y;
    Face(fromLeft);
}

void Guest::OnStart() {
    // With NONE the first decision is fixed: the chef cooks and the others walk.
    cState = State::NONE;
    Active();
}

void Guest::Active() {
    skeleton->visible = true;
    StartRoutine(Prepare());
}

void Guest::Deactive() {
    skeleton->visible = false;
}

Routine Guest::Prepare() {
    while (!skeleton->GetRig()) co_await RealSeconds(kSecondsBetweenLooks);
    if (character == CharacterType::Guest) TakeARandomLook();
    // A returning guest passes here again and gets a new pace along with its new look; the chef
    // keeps the initial 1.
    if (character != CharacterType::Chef) speed = Draw(1.5f, 2.5f);
    MakeDesicion();
}

// The last skin of a look is kept back: it is never worn in the camp.
void Guest::TakeARandomLook() {
    Random& random = World::Current().cosmetic;
    const Look& look = skeletonDatas[random.Int(0, static_cast<int>(skeletonDatas.size()))];
    skeleton->SetRig(look.rig);
    if (look.skins.empty()) return;
    skeleton->SetSkins(look.skins[random.Int(0, static_cast<int>(look.skins.size()) - 1)]);
}

void Guest::MakeDesicion() {
    if (cState == State::NONE) return character == CharacterType::Chef ? Cook() : Move();

    std::vector<State> candidates{State::IDLE, State::MOVE, State::WAVE};
    if (character == CharacterType::Chef) candidates.insert(candidates.end(), {State::COOK, State::JUMP});
    // No action is chosen twice in a row. A guest back from outside still has MOVE here, so it
    // idles or waves before it walks again.
    std::erase(candidates, cState);
    switch (candidates[World::Current().cosmetic.Int(0, static_cast<int>(candidates.size()))]) {
        case State::IDLE: return Idle();
        case State::MOVE: return Move();
        case State::WAVE: return Wave();
        case State::COOK: return Cook();
        default: return Jump();
    }
}

void Guest::Perform(State state, const std::string& clip, float nextAfterLow, float nextAfterHigh) {
    cState = state;
    skeleton->Play(clip, {.loop = true, .mixSeconds = kMixSeconds});
    // The actions can also be called from outside, and then the old choice must not cut the new
    // action short.
    decision.Stop();
    decision = Delay(
        Draw(nextAfterLow, nextAfterHigh), [this] { MakeDesicion(); }, Timing::Real);
}

void Guest::Idle() {
    isMove = false;
    skeleton->rate = 1;
    Perform(State::IDLE, idleName, 2, 5);
}

void Guest::Move() {
    isMove = true;
    // The gait keeps time with the ground covered: at speed 2.4 the clip runs at 1.6 and the
    // figure moves 48 pixels a second.
    if (character != CharacterType::Chef) skeleton->rate = speed * kGaitPerSpeed;
    Perform(State::MOVE, moveName, 5, 15);
}

void Guest::Wave() {
    isMove = false;
    skeleton->rate = 1;
    skeleton->Clear();
    Perform(State::WAVE, waveName, 1, 2);
}

void Guest::Cook() {
    isMove = false;
    skeleton->rate = 1;
    Perform(State::COOK, cookName, 4, 8);
}

void Guest::Jump() {
    isMove = false;
    skeleton->rate = 1;
    Perform(State::JUMP, jumpName, kJumpSeconds, kJumpSeconds);
}

void Guest::GoOut() {
    isMove = false;
    // Otherwise a hidden guest would go on choosing actions and could walk while out of sight.
    decision.Stop();
    Deactive();
    comeBack = Delay(
        Draw(3, 8), [this] { Active(); }, Timing::Real);
}

void Guest::Face(bool right) {
    toRight = right;
    GetNode().scale.x = right ? std::abs(GetNode().scale.x) : -std::abs(GetNode().scale.x);
}

void Guest::OnUpdate() {
    if (isMove) Walk(static_cast<float>(kFrameSeconds));
}

// At an end of the strip it turns about; a plain guest then goes out of sight.
void Guest::Walk(float seconds) {
    float& x = GetNode().position.x;
    const float step = kPacePerSpeed * speed * seconds;
    GetNode().NoteMotion();
    if (toRight && x < rangeMove.y) {
        // The step is cut off at the end of the strip, and the turn comes at the next update, when
        // neither of these branches applies.
        x = std::min(x + step, rangeMove.y);
    } else if (!toRight && x > rangeMove.x) {
        x = std::max(x - step, rangeMove.x);
    } else {
        // The turn comes before GoOut, so the guest faces inwards when it returns.
        Face(!toRight);
        if (character == CharacterType::Guest) GoOut();
    }
}

}  // namespace game
