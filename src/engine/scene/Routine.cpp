/*
 * Runs coroutines as jobs of the world's scheduler. Each `co_await` leaves a test in the promise,
 * and Advance asks that test before it resumes the coroutine, which then leaves the next one.
 * StartRoutine plays the first stretch itself and hands over to the scheduler only what is still
 * running.
 */
#include "engine/scene/Routine.h"

#include <memory>

#include "engine/scene/World.h"

namespace engine {
namespace {

class RoutineJob final : public Job {
public:
    RoutineJob(const Owner& owner, Routine routine) : Job(owner), routine_(std::move(routine)) {}

    bool IsRunning() const override { return Job::IsRunning() && life_.LastsForRoutines(); }

    void Advance() override {
        if (routine_.Advance()) Stop();
    }

private:
    Routine routine_;
};

Wait WaitFor(Deadline deadline) {
    return Wait([deadline] { return deadline.HasPassed(); });
}

}  // namespace

Wait Seconds(float seconds) {
    return WaitFor({seconds, Timing::Game});
}

Wait RealSeconds(float seconds) {
    return WaitFor({seconds, Timing::Real});
}

Wait NextFrame() {
    return Wait([] { return true; });
}

Wait Until(std::function<bool()> condition) {
    return Wait(std::move(condition));
}

Routine::promise_type::Pause Routine::promise_type::await_transform(const Wait& wait) {
    mayGoOn = [wait] { return wait.IsOver(); };
    return {};
}

Routine::promise_type::Pause Routine::promise_type::await_transform(const Task& task) {
    mayGoOn = [task] { return !task.IsRunning(); };
    return {};
}

Routine::promise_type::Pause Routine::promise_type::await_transform(Routine&& inner) {
    // The inner routine plays at once up to its first wait. If it ends there, the outer one goes
    // on without losing a frame.
    if (inner.Advance()) return {.needed = false};
    // std::function needs a target that can be copied and a Routine only moves, hence the shared
    // pointer.
    mayGoOn = [inner = std::make_shared<Routine>(std::move(inner))] { return inner->Advance(); };
    return {};
}

Routine::~Routine() {
    if (frame_) frame_.destroy();
}

bool Routine::Advance() {
    promise_type& promise = frame_.promise();
    // The test is empty before the first advance, so a new routine starts unconditionally.
    if (promise.mayGoOn && !promise.mayGoOn()) return false;
    frame_.resume();
    if (promise.failure) std::rethrow_exception(promise.failure);
    return frame_.done();
}

Task StartRoutine(const Owner& owner, Routine routine) {
    const auto job = std::make_shared<RoutineJob>(owner, std::move(routine));
    if (job->IsRunning()) job->Advance();
    return job->IsRunning() ? World::Current().scheduler.Add(job) : Task();
}

}  // namespace engine
