#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Owner.h"

namespace engine {

// A list of handlers, each of which ends when its owner is destroyed or pooled (so a pooled object subscribes when it
// is enabled or spawned, not when it is created). Handlers may subscribe, unsubscribe and destroy things as they run.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    // Running the same line again for the same owner replaces the earlier subscription.
    void Subscribe(const Owner& owner, Handler handler) {
        Remove([&](const Subscription& old) {
            const bool repeated = old.life.BelongsTo(owner) && old.handler.target_type() == handler.target_type();
            return repeated || !old.life.Lasts();
        });
        subscriptions_.push_back(std::make_shared<Subscription>(Subscription{Life(owner), std::move(handler)}));
    }

    void Unsubscribe(const Owner& owner) {
        Remove([&](const Subscription& subscription) { return subscription.life.BelongsTo(owner); });
    }

    void Clear() {
        Remove([](const Subscription&) { return true; });
    }

    // Calls the handlers in the order in which they came. One that is added meanwhile waits for the next raise.
    void Raise(Args... arguments) const {
        for (const auto& subscription : std::vector(subscriptions_)) {
            if (subscription->life.Lasts()) subscription->handler(arguments...);
        }
    }

private:
    struct Subscription {
        Life life;
        Handler handler;
    };

    template <class Predicate>
    void Remove(Predicate matches) {
        std::erase_if(subscriptions_, [&](const auto& subscription) {
            if (!matches(*subscription)) return false;
            subscription->life = {};  // a raise in progress holds its own copy of the list
            return true;
        });
    }

    std::vector<std::shared_ptr<Subscription>> subscriptions_;
};

}  // namespace engine
