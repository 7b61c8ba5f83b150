#pragma once

#include <string>

#include "foundation/Singleton.h"

namespace game {

// The social network's app events: tells it that the app has started or is back, and offers four counted milestones.
class FacebookManager final : public Singleton<FacebookManager> {
public:
    void OnCreate() override;

    void PassLevel(int level) const { Report(fmt::format("PassLevel_{0}", level)); }
    void TimePlayGame(int minute) const { Report(fmt::format("Play_{0}_Min", minute)); }
    void WatchAds(int number) const { Report(fmt::format("Watch_{0}_Video", number)); }
    void DailyGift(int day) const { Report(fmt::format("Day_{0}_Gift", day)); }

private:
    void Init();
    void Activate(Action onInitialised);
    void Report(const std::string& name) const;

    bool isOk = false;
};

}  // namespace game
