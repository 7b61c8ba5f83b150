#pragma once

#include "foundation/Singleton.h"
#include "services/Analytics.h"

namespace game {

// Passes the hub's events on to the analytics service, and fetches the remote values once in a run. Nothing waits for
// it: until the service is ready, events are dropped and the app's configuration keeps what it has.
class FirebaseManager final : public Singleton<FirebaseManager> {
public:
    void OnStart() override;

private:
    void Init();
    void SendEvent(const std::string& name, const std::vector<services::Parameter>& parameters) const;
    void FetchValue();
    static void SetDefaultValue();

    bool isOk = false;
};

}  // namespace game
