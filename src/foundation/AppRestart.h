#pragma once

namespace game {

// The game's way to ask its host for a fresh start: after this frame the whole world is torn down, and a new one opens
// on "Loading" with whatever is saved. Reach it with The<AppRestart>().
class AppRestart {
public:
    void Request() { requested_ = true; }
    bool IsRequested() const { return requested_; }

private:
    bool requested_ = false;
};

}  // namespace game
