#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/core/Owner.h"
#include "engine/scene/Time.h"

namespace engine {

// Work that goes on over frames on behalf of an owner: a routine, a tween or a delayed call.
class Job {
public:
    explicit Job(const Owner& owner) : life_(owner) {}
    virtual ~Job() = default;

    virtual bool IsRunning() const { return !stopped_ && life_.LastsForWork(); }
    virtual void Advance() = 0;
    void Stop() { stopped_ = true; }

    // False for work that never ends by itself, such as a tween that repeats for ever: it is not on its way anywhere.
    virtual bool Settles() const { return true; }
    bool BelongsTo(const Owner& owner) const { return life_.BelongsTo(owner); }

    // Running work that is on its way to a rest of its owner's: it settles and is no timer (Task::MarkAsTimer).
    bool KeepsFromRest() const { return IsRunning() && Settles() && !timer_; }
    void MarkAsTimer() { timer_ = true; }

protected:
    Life life_;

private:
    bool stopped_ = false;
    bool timer_ = false;
};

// The way to stop a job early. Dropping it does not stop anything.
class Task {
public:
    Task() = default;
    explicit Task(std::weak_ptr<Job> job) : job_(std::move(job)) {}

    bool IsRunning() const;

    // Harmless when the job is over, and safe from inside it: a routine then ends at its next wait.
    void Stop();

    // Marks the job as a clock that its owner shows or a time limit that it keeps, such as a count down to its own
    // close, rather than a step on the way to its rest: the owner is at rest while it runs (Node::IsAtRest).
    void MarkAsTimer() const;

private:
    std::weak_ptr<Job> job_;
};

// A moment to come on one of the two clocks.
class Deadline {
public:
    Deadline(double seconds, Timing timing);
    bool HasPassed() const;

private:
    Timing timing_;
    double moment_;
};

// Advances a world's jobs once a frame, oldest first. A job's first advance is in the frame after it was made.
class Scheduler {
public:
    Task Add(std::shared_ptr<Job> job);
    void AdmitNewJobs();
    void Advance();
    void Clear();

    // Whether any of `owners` has running work on its way to a rest (Job::KeepsFromRest).
    bool HasSettlingWork(std::span<const Owner* const> owners) const;

private:
    std::vector<std::shared_ptr<Job>> jobs_;
    std::vector<std::shared_ptr<Job>> newJobs_;
};

// Calls `action` once after `seconds`, unless `owner` is destroyed or pooled first.
Task Delay(const Owner& owner, float seconds, Action action, Timing timing = Timing::Game);

}  // namespace engine
