/*
 * Keeps the work that goes on over frames and hands out weak references to it. Add puts a job on a
 * waiting list, AdmitNewJobs moves it to the running list, and Advance gives each running job its
 * turn and then drops those that are over. Since the scheduler owns the job, a Task that outlives
 * it simply finds nothing.
 */
#include "engine/scene/Task.h"

#include <algorithm>
#include <iterator>

#include "engine/scene/World.h"

namespace engine {
namespace {

class DelayedCall final : public Job {
public:
    DelayedCall(const Owner& owner, Deadline deadline, Action action)
        : Job(owner), deadline_(deadline), action_(std::move(action)) {}

    void Advance() override {
        if (!deadline_.HasPassed()) return;
        // Stopping first means that the action already sees this call as over, and that it cannot
        // run twice.
        Stop();
        Call(action_);
    }

private:
    Deadline deadline_;
    Action action_;
};

}  // namespace

bool Task::IsRunning() const {
    const auto job = job_.lock();
    return job && job->IsRunning();
}

void Task::Stop() {
    if (const auto job = job_.lock()) job->Stop();
}

void Task::MarkAsTimer() const {
    if (const auto job = job_.lock()) job->MarkAsTimer();
}

Deadline::Deadline(double seconds, Timing timing)
    : timing_(timing), moment_(World::Current().time.On(timing) + seconds) {}

bool Deadline::HasPassed() const {
    constexpr double kRoundingSlack = 1e-5;  // so that a second is sixty frames, never sixty-one
    return World::Current().time.On(timing_) + kRoundingSlack >= moment_;
}

Task Scheduler::Add(std::shared_ptr<Job> job) {
    return Task(newJobs_.emplace_back(std::move(job)));
}

void Scheduler::AdmitNewJobs() {
    // Jobs made during Advance wait in the other list, so the loop there never sees its vector
    // grow.
    std::ranges::move(newJobs_, std::back_inserter(jobs_));
    newJobs_.clear();
}

void Scheduler::Advance() {
    for (const auto& job : jobs_) {
        // A job may have been stopped by one before it in the same pass.
        if (job->IsRunning()) job->Advance();
    }
    std::erase_if(jobs_, [](const auto& job) { return !job->IsRunning(); });
}

bool Scheduler::HasSettlingWork(std::span<const Owner* const> owners) const {
    const auto settling = [owners](const std::shared_ptr<Job>& job) {
        return job->KeepsFromRest() &&
               std::ranges::any_of(owners, [&job](const Owner* owner) { return job->BelongsTo(*owner); });
    };
    // A job made in this frame is still on the waiting list, and counts too.
    return std::ranges::any_of(jobs_, settling) || std::ranges::any_of(newJobs_, settling);
}

void Scheduler::Clear() {
    jobs_.clear();
    newJobs_.clear();
}

Task Delay(const Owner& owner, float seconds, Action action, Timing timing) {
    auto call = std::make_shared<DelayedCall>(owner, Deadline(seconds, timing), std::move(action));
    return World::Current().scheduler.Add(std::move(call));
}

}  // namespace engine
