#pragma once

#include "services/Device.h"
#include "services/embedded/Switchboard.h"

namespace services {

// A desktop machine. It has nothing to vibrate, so that is only recorded.
class EmbeddedDevice final : public Device {
public:
    EmbeddedDevice(Switchboard& switchboard, std::string appVersion, std::string locale)
        : switchboard_(switchboard), appVersion_(std::move(appVersion)), locale_(std::move(locale)) {}

    bool IsReachable() const override { return switchboard_.reachable; }
    std::string AppVersion() const override { return appVersion_; }

    SystemLanguage Language() const override {
        const std::string code = locale_.substr(0, locale_.find_first_of("_-.:@"));
        if (code == "en") return SystemLanguage::English;
        if (code == "id") return SystemLanguage::Indonesian;
        if (code == "pt") return SystemLanguage::Portuguese;
        if (code == "es") return SystemLanguage::Spanish;
        return code == "vi" ? SystemLanguage::Vietnamese : SystemLanguage::Other;
    }

    // The interface is scaled to the window, so these hold at every size.
    ScreenMetrics Screen() const override { return {.height = 1080, .dpi = 320}; }

    void Vibrate(int milliseconds) override {
        switchboard_.journal.Add({"device", "Vibrate", {{"milliseconds", milliseconds}}});
    }

private:
    Switchboard& switchboard_;
    std::string appVersion_;
    std::string locale_;
};

}  // namespace services
