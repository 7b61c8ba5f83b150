#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

using Action = std::function<void()>;

// Anything that can be pointed at weakly and that subscriptions, routines, tweens and callbacks can belong to.
// Nodes and components are owners; a plain class becomes one by deriving from this.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner() { Expire(); }

protected:
    void Expire() {
        line_->destroyed = true;
        SetResting(true);
    }

    // Going into the pool ends a life, and coming out of it begins the next.
    void SetResting(bool resting) {
        line_->resting = resting;
        ++line_->life;
    }

    void EndRoutines() { ++line_->routineEpoch; }

    // Ends every routine, tween and delayed call that belongs to the owner, while the owner lives on.
    void EndWork() { ++line_->workEpoch; }

private:
    friend class Life;

    // What outlives the owner, so that those who hold on to it can learn its fate.
    struct Lifeline {
        bool destroyed = false;
        bool resting = false;
        std::uint32_t life = 0;
        std::uint32_t routineEpoch = 0;
        std::uint32_t workEpoch = 0;
    };

    std::shared_ptr<Lifeline> line_ = std::make_shared<Lifeline>();
};

// One life of an owner. It is over once the owner is destroyed or returned to the pool.
class Life {
public:
    Life() = default;
    explicit Life(const Owner& owner)
        : line_(owner.line_), life_(line_->life), routineEpoch_(line_->routineEpoch), workEpoch_(line_->workEpoch) {}

    bool Lasts() const { return line_ && line_->life == life_ && !line_->resting; }
    bool OwnerExists() const { return line_ && !line_->destroyed; }
    bool BelongsTo(const Owner& owner) const { return line_ == owner.line_; }

    // Work (routines, tweens, delayed calls) also ends when its owner ends it; routines also when it is deactivated.
    bool LastsForWork() const { return Lasts() && line_->workEpoch == workEpoch_; }
    bool LastsForRoutines() const { return LastsForWork() && line_->routineEpoch == routineEpoch_; }

private:
    std::shared_ptr<const Owner::Lifeline> line_;
    std::uint32_t life_ = 0;
    std::uint32_t routineEpoch_ = 0;
    std::uint32_t workEpoch_ = 0;
};

// Wraps a callback that is handed to someone who may answer late: it does nothing once `owner`'s life is over.
template <class Callback>
auto Guarded(const Owner& owner, Callback callback) {
    return [life = Life(owner), callback = std::move(callback)](auto&&... arguments) mutable {
        if (life.Lasts()) callback(std::forward<decltype(arguments)>(arguments)...);
    };
}

// Calls an optional callback.
template <class... Params, class... Args>
void Call(const std::function<void(Params...)>& callback, Args&&... arguments) {
    if (callback) callback(std::forward<Args>(arguments)...);
}

}  // namespace engine
