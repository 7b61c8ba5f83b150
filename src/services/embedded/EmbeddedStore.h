/*
 * Answers store requests with fixed values. All of them pass through one template to the
 * switchboard, so they are journalled, can be made to fail and get their reply in a later frame.
 * None needs the network, so they also succeed while it is unreachable.
 */
#pragma once

#include "services/Store.h"
#include "services/embedded/Switchboard.h"

namespace services {

// A store that only records what it is asked. No update is ever available.
class EmbeddedStore final : public Store {
public:
    explicit EmbeddedStore(Switchboard& switchboard) : switchboard_(switchboard) {}

    void RequestReview(Reply<std::string> reply) override { Answer("RequestReview", reply, std::string("review")); }
    void LaunchReview(const std::string& /*ticket*/, Reply<> reply) override { Answer("LaunchReview", reply, {}); }

    void CheckForUpdate(Reply<UpdateInfo> reply) override {
        Answer("CheckForUpdate", reply, {.availability = "UpdateNotAvailable", .status = "Unknown"});
    }

    void StartImmediateUpdate(const UpdateInfo& /*update*/, Reply<> reply) override {
        Answer("StartImmediateUpdate", reply, {});
    }

private:
    // T is deduced from the reply alone when the value is given in braces.
    template <class T>
    void Answer(const char* name, const Reply<T>& reply, T value) {
        // Capturing by reference is enough, as Serve runs the work before it returns.
        switchboard_.Serve({"store", name}, Switchboard::Needs::Nothing, reply, [&] { return value; });
    }

    Switchboard& switchboard_;
};

}  // namespace services
