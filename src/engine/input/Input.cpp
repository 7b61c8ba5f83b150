/*
 * Queues what the host feeds in and applies it, oldest first, when a frame begins. An event that
 * cannot join the current frame stays at the front and holds back those behind it, so their order
 * is kept.
 */
#include "engine/input/Input.h"

#include "engine/scene/World.h"

namespace engine {

Input::Input() {
    World::Current().frameBegan.Subscribe(*this, [this] { BeginFrame(); });
}

void Input::Press(Vec2 position, int id) {
    pending_.emplace_back(Touch{Touch::Phase::Press, position, id});
}

void Input::Move(Vec2 position, int id) {
    pending_.emplace_back(Touch{Touch::Phase::Move, position, id});
}

void Input::Release(Vec2 position, int id) {
    pending_.emplace_back(Touch{Touch::Phase::Release, position, id});
}

void Input::Scroll(float notches) {
    pending_.emplace_back(notches);
}

void Input::Type(std::string text) {
    pending_.emplace_back(std::move(text));
}

void Input::Strike(Key key) {
    pending_.emplace_back(key);
}

void Input::BeginFrame() {
    // Ended pointers go before new events are applied, so that a waiting press with the same id
    // can start a fresh pointer.
    std::erase_if(pointers_, [](const Pointer& pointer) { return pointer.ended; });
    for (Pointer& pointer : pointers_) {
        pointer.began = false;
        pointer.delta = Vec2{0};
    }
    wheel_ = 0;
    typed_.clear();
    keys_.clear();

    // A press and release fed together stop here at the release: the first frame shows the press,
    // the next the release.
    while (!pending_.empty() && std::visit([this](const auto& event) { return Apply(event); }, pending_.front())) {
        pending_.pop_front();
    }
    updated.Raise();
}

bool Input::Apply(const Touch& touch) {
    const auto pointer = std::ranges::find(pointers_, touch.id, &Pointer::id);
    if (pointer == pointers_.end()) {
        if (touch.phase == Touch::Phase::Press) {
            // A move or release with an unknown id adds no pointer and just updates the last seen
            // position.
            pointers_.push_back({touch.id, touch.position, Vec2{0}, touch.position, true});
        }
    } else {
        // A press and a release each keep their place for their whole frame.
        if (pointer->began || pointer->ended) return false;
        // Several moves in one frame add up: from x 10 to 14 and then 20, delta is 4 + 6 = 10.
        pointer->delta += touch.position - pointer->position;
        pointer->position = touch.position;
        pointer->ended = touch.phase == Touch::Phase::Release;
    }
    position_ = touch.position;
    return true;
}

bool Input::Apply(float notches) {
    wheel_ += notches;
    return true;
}

// A frame has either text or keys, since it could not tell in which order they came.
bool Input::Apply(const std::string& text) {
    if (keys_.empty()) typed_ += text;
    return keys_.empty();
}

// Typing "ab", striking Enter and typing "c" before one frame takes three frames: "ab", then
// Enter, then "c".
bool Input::Apply(Key key) {
    if (typed_.empty()) keys_.push_back(key);
    return typed_.empty();
}

}  // namespace engine
