#pragma once

#include <string>

namespace services {

enum class SystemLanguage { English, Indonesian, Portuguese, Spanish, Vietnamese, Other };

// The size of the screen in the units that interfaces are laid out in, and how many of them make an inch.
struct ScreenMetrics {
    int height = 0;
    float dpi = 0;
};

// What the machine can tell the game and do for it. Like every service, it is reached with The<services::Device>().
class Device {
public:
    virtual ~Device() = default;

    virtual bool IsReachable() const = 0;
    virtual SystemLanguage Language() const = 0;
    virtual std::string AppVersion() const = 0;
    virtual ScreenMetrics Screen() const = 0;
    virtual void Vibrate(int milliseconds) = 0;
};

}  // namespace services
