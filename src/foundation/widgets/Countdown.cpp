#include "foundation/widgets/Countdown.h"

#include "engine/ui/widgets/Label.h"
#include "foundation/GlobalSetting.h"

namespace game {
namespace {

constexpr auto kDay = std::chrono::days(1);

}  // namespace

void Countdown::Run(Node& label, Clock secondsLeft, Wording wording, Action onEnd) {
    Countdown* countdown = label.Find<Countdown>();
    if (!countdown) countdown = &label.Add<Countdown>();
    label.Get<Label>().SetText(wording(std::max(secondsLeft(), std::chrono::seconds(0))));
    countdown->secondsLeft_ = std::move(secondsLeft);
    countdown->wording_ = std::move(wording);
    countdown->onEnd_ = std::move(onEnd);
    GlobalSetting::Instance().EvtCounttime.Subscribe(*countdown, [countdown] { countdown->Tick(); });
}

void Countdown::Stop(Node& label) {
    if (const auto* countdown = label.Find<Countdown>()) GlobalSetting::Instance().EvtCounttime.Unsubscribe(*countdown);
}

Countdown::Clock Countdown::UntilEndOfToday() {
    // A clock set back before the day that is counted counts to the end of the day that it reads instead, so that the
    // countdown never reads more than a day; one that has passed the midnight stays at zero.
    return [midnight = StartOfDay(Now()) + kDay]() mutable {
        const DateTime now = Now();
        if (now < midnight - kDay) midnight = StartOfDay(now) + kDay;
        // Rounded up, so that no time is left only once the new day has begun.
        return std::chrono::ceil<std::chrono::seconds>(midnight - now);
    };
}

void Countdown::Tick() {
    const std::chrono::seconds left = std::max(secondsLeft_(), std::chrono::seconds(0));
    GetNode().Get<Label>().SetText(wording_(left));
    if (left.count() == 0) Call(std::exchange(onEnd_, {}));
}

}  // namespace game
