#include "online/platform/FacebookManager.h"

#include "services/Analytics.h"
#include "services/SocialLogin.h"

namespace game {

using services::AppEvents;
using services::SocialLogin;

void FacebookManager::Init() {
    Activate([this] { isOk = true; });
}

void FacebookManager::OnResume() {
    Activate({});
}

void FacebookManager::Activate(Action onInitialised) {
    if (The<SocialLogin>().IsInitialised()) return The<AppEvents>().ActivateApp();
    The<SocialLogin>().Initialise(Guarded(*this, [then = std::move(onInitialised)](const services::Result<>& result) {
        if (result.Failed()) return;
        The<AppEvents>().ActivateApp();
        Call(then);
    }));
}

void FacebookManager::Report(const std::string& name) const {
    if (isOk) The<AppEvents>().LogAppEvent(name, 1);
}

}  // namespace game
