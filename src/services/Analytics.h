#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Event.h"
#include "services/Result.h"

namespace services {

// A named value of an analytics event. The value may be absent.
struct Parameter {
    std::string name;
    std::variant<std::monostate, std::string, std::int64_t, double> value{};
};

// Takes the game's reports on how it is played.
class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void Initialise(Reply<> reply) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) = 0;
};

// The social network's own count of app starts and milestones. It is ready once SocialLogin is initialised.
class AppEvents {
public:
    virtual ~AppEvents() = default;

    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(const std::string& name, double value) = 0;
};

// Messages that are pushed to the device. Nothing pushes any to the embedded services.
struct Messaging {
    engine::Event<const std::string& /*sender*/> messageReceived;
};

}  // namespace services
