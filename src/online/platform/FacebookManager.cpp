/*
 * Initialises the social login when the manager is created, and reports an activation after that
 * and on each resume. Named events are logged only once the callback passed by Init has set isOk.
 */
#include "online/platform/FacebookManager.h"

#include "engine/input/Input.h"
#include "services/Analytics.h"
#include "services/SocialLogin.h"

namespace game {

using services::AppEvents;
using services::SocialLogin;

void FacebookManager::OnCreate() {
    The<Input>().resumed.Subscribe(*this, [this] { Activate({}); });
    Init();
}

void FacebookManager::Init() {
    Activate([this] { isOk = true; });
}

void FacebookManager::Activate(Action onInitialised) {
    if (The<SocialLogin>().IsInitialised()) return The<AppEvents>().ActivateApp();
    The<SocialLogin>().Initialise(Guarded(*this, [then = std::move(onInitialised)](const services::Result<>& result) {
        // A failure leaves isOk as it was, so Report goes on dropping events if none has succeeded
        // before.
        if (result.Failed()) return;
        The<AppEvents>().ActivateApp();
        Call(then);
    }));
}

void FacebookManager::Report(const std::string& name) const {
    if (isOk) The<AppEvents>().LogAppEvent(name, 1);
}

}  // namespace game
