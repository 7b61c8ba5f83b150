#pragma once

#include <string>
#include <vector>

#include "foundation/Prelude.h"

namespace engine {
class Skeleton;
}

namespace game {

// Someone who lives in the camp: walks to and fro along a strip of the screen, stands about, waves and, as a cook,
// stirs the pot and hops. A plain guest goes out of sight at the end of its walk and comes back a few seconds later
// in another look. It stands on a figure of the layout, and nothing of the game hangs on it.
class Guest : public Component {
public:
    enum class CharacterType { Guest, Chef, Engineer };
    enum class State { IDLE, MOVE, WAVE, COOK, JUMP, NONE };

    // A rig and the mixes of its skins that a plain guest may wear.
    struct Look {
        std::string rig;
        std::vector<std::vector<std::string>> skins;
    };

    void Active();
    void ComeIn() { Active(); }
    void Deactive();
    void MakeDesicion();
    void Idle();
    void Move();
    void Wave();
    void Cook();
    void Jump();
    void GoOut();

    State CurrentState() const { return cState; }
    bool IsMoving() const { return isMove; }

    void Configure(const Config& fields) override;
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    Routine Prepare();
    void TakeARandomLook();
    void Perform(State state, const std::string& clip, float nextAfterLow, float nextAfterHigh);
    void Face(bool right);
    void Walk(float seconds);
    float Draw(float low, float high) const;

    Vec2 rangeMove{0};
    std::string idleName = "idle";
    std::string moveName = "move";
    std::string waveName = "wave";
    std::string cookName = "cook";
    std::string jumpName = "jump";
    CharacterType character = CharacterType::Guest;
    std::vector<Look> skeletonDatas;

    Skeleton* skeleton = nullptr;
    bool toRight = true;
    bool isMove = false;
    State cState = State::NONE;
    float speed = 1;
    Task decision;  // the pending choice of what to do next; routines and delays end with the guest
    Task comeBack;
};

}  // namespace game
