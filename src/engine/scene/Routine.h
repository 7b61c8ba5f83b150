#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/scene/Task.h"

namespace engine {

// What a routine waits for. It is asked once a frame, from the next frame on.
class Wait {
public:
    explicit Wait(std::function<bool()> isOver) : isOver_(std::move(isOver)) {}
    bool IsOver() const { return isOver_(); }

private:
    std::function<bool()> isOver_;
};

Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
Wait NextFrame();
Wait Until(std::function<bool()> condition);

// A timed routine: a coroutine that can `co_await` a Wait, a Task or Tween (until it is over) or another Routine.
// It does nothing until it is started. It outlives its caller, so it takes its parameters by value and is a named
// function, never a lambda with captures.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        std::function<bool()> mayGoOn;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        struct Pause {
            bool needed = true;
            bool await_ready() const { return !needed; }
            void await_suspend(std::coroutine_handle<>) const {}
            void await_resume() const {}
        };
        Pause await_transform(const Wait& wait);
        Pause await_transform(const Task& task);
        Pause await_transform(Routine&& inner);
    };

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    // Runs on to the next wait if the present one is over. True once the routine has come to its end.
    bool Advance();

private:
    using Frame = std::coroutine_handle<promise_type>;
    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

// Runs `routine` at once up to its first wait. It ends early when `owner` is destroyed, pooled or deactivated.
Task StartRoutine(const Owner& owner, Routine routine);

}  // namespace engine
