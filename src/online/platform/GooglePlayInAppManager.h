#pragma once

#include "foundation/Singleton.h"
#include "services/Store.h"

namespace game {

// The store's prompts: checks for an update when its scene starts, and asks for a review. Results are only logged.
class GooglePlayInAppManager final : public SingletonComponent<GooglePlayInAppManager> {
public:
    void OnStart() override { CheckAppUpdate(); }

    void Review();
    void CheckAppUpdate();

private:
    void RequestReviews();
    void RequestUpdate();
    static void StartImmediateUpdate(const services::UpdateInfo& info);
};

}  // namespace game
