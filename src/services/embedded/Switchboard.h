#pragma once

#include <stdexcept>
#include <type_traits>
#include <vector>

#include "engine/core/Owner.h"
#include "services/Result.h"
#include "services/embedded/Faults.h"
#include "services/embedded/Journal.h"

namespace services {

// What every call of an embedded service goes through: it is written to the journal, may be made to fail, and is
// answered in a later frame, in the order of the calls.
class Switchboard {
public:
    enum class Needs { Nothing, Network };

    Journal journal;
    Faults faults;
    bool reachable = true;

    // Does `work` now, and hands its value to `reply` later. Work fails by throwing a std::runtime_error.
    template <class T, class Work>
    void Serve(JournalEntry call, Needs needs, Reply<T> reply, Work work) {
        const Faults::Fate fate = Admit(std::move(call));
        if (fate == Faults::Fate::Stalls) return;
        Result<T> result;
        try {
            if (fate == Faults::Fate::Fails) throw std::runtime_error("The service is unavailable");
            if (needs == Needs::Network && !reachable) throw std::runtime_error("There is no network");
            if constexpr (std::is_void_v<std::invoke_result_t<Work>>) {
                work();
            } else {
                result.value = work();
            }
        } catch (const std::runtime_error& error) {
            result.error = error.what();
        }
        Later([reply = std::move(reply), result = std::move(result)] { engine::Call(reply, result); });
    }

    Faults::Fate Admit(JournalEntry call) {
        const Faults::Fate fate = faults.Decide(call);
        journal.Add(std::move(call));
        return fate;
    }

    void Later(engine::Action answer) { answers_.push_back(std::move(answer)); }

    // Once a frame. Answers to the calls that these answers lead to wait for the next.
    void DeliverAnswers() {
        for (const engine::Action& answer : std::exchange(answers_, {})) answer();
    }

    void DropAnswers() { answers_.clear(); }

private:
    std::vector<engine::Action> answers_;
};

}  // namespace services
