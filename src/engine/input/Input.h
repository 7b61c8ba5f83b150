#pragma once

#include <deque>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace engine {

// The size of the picture, in pixels. The host keeps it up to date.
struct Screen {
    Vec2 size{1280, 720};
};

// A finger on the screen, or the mouse while its button is down. Positions are pixels from the top left.
struct Pointer {
    int id = 0;
    Vec2 position{0};
    Vec2 delta{0};  // since the frame before
    Vec2 pressPosition{0};
    bool began = false;  // in this frame
    bool ended = false;  // in this frame, its last
};

enum class Key { Backspace, Enter, Escape };

// What the player does, frame by frame. The window or a script feeds it at any time, and what was fed takes effect
// when the next frame begins. A pointer never begins and ends in one frame: a quicker tap is spread over two.
class Input : public Owner {
public:
    static constexpr int kMouse = 0;

    Input();

    Event<> updated;  // at the beginning of every frame, once the answers below are this frame's
    Event<> resumed;  // the window is back from being minimised; raised between frames

    // Oldest first, with those that end in this frame.
    const std::vector<Pointer>& Pointers() const { return pointers_; }
    const Pointer* Primary() const { return pointers_.empty() ? nullptr : &pointers_.front(); }

    // Where the mouse or the latest finger was seen last, pressed or not.
    Vec2 Position() const { return position_; }
    float Wheel() const { return wheel_; }  // notches away from the player
    const std::string& TypedText() const { return typed_; }
    const std::vector<Key>& Keys() const { return keys_; }

    void Press(Vec2 position, int id = kMouse);
    void Move(Vec2 position, int id = kMouse);
    void Release(Vec2 position, int id = kMouse);
    void Scroll(float notches);
    void Type(std::string text);
    void Strike(Key key);

private:
    struct Touch {
        enum class Phase { Press, Move, Release } phase;
        Vec2 position;
        int id;
    };

    void BeginFrame();

    // False when the event has to wait for the next frame.
    bool Apply(const Touch& touch);
    bool Apply(float notches);
    bool Apply(const std::string& text);
    bool Apply(Key key);

    std::deque<std::variant<Touch, float, std::string, Key>> pending_;
    std::vector<Pointer> pointers_;
    Vec2 position_{0};
    float wheel_ = 0;
    std::string typed_;
    std::vector<Key> keys_;
};

}  // namespace engine
