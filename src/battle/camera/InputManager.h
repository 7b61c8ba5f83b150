#pragma once

#include "foundation/Singleton.h"

namespace game {

enum class INPUT_STATE { FREE, TOUCHING, DRAG };

// Tells taps from drags, for presses that land on the battle's interface. Every event carries the world point under
// the pointer. Template fields: "dragThreshold", in world units.
class InputManager : public SingletonComponent<InputManager> {
public:
    using InputEvent2 = Event<Vec2>;

    InputEvent2 OnTouch;
    InputEvent2 OnTap;
    InputEvent2 OnStartDrag;
    InputEvent2 OnDrag;
    InputEvent2 OnFinishDrag;

    static bool Exist() { return Existing() != nullptr; }

    void Configure(const Config& fields) override;
    void OnUpdate() override;

private:
    float dragThreshold = 0;
    INPUT_STATE inputState = INPUT_STATE::FREE;
    Vec2 mouseDownPos{0};
};

}  // namespace game
