#pragma once

#include <deque>
#include <optional>
#include <string>

#include "engine/ui/View.h"
#include "foundation/Prelude.h"

namespace game {

// The performance overlay, which shows only while the configuration says `isDebug`. Its layout is "effects/Stats".
class StatsRecord : public View {
public:
    void OnStart() override;
    void OnUpdate() override;

private:
    Routine RefreshForever();
    std::string Report() const;

    std::deque<double> mainThreadMilliseconds_;
};

}  // namespace game
