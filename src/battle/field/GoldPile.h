#pragma once

#include <vector>

#include "battle/field/ObjectBase.h"

namespace game {

// A heap of gold with a mining place on either side. Miners who find both taken line up towards their statue.
class GoldPile : public ObjectBase {
public:
    static constexpr float MINE_DISTANCE = 0.8f;
    static constexpr float SPACING_X = 0.4f;

    void OnStart() override;

    void MinerEnqueue(const ObjectBase& miner);
    void MinerDequeue(const ObjectBase& miner);
    bool CanIMineNow(const ObjectBase& miner) const;

    // Where the miner stands, as (x, z); for a stranger, the end of the line.
    Vec2 GetQueuePosition(const ObjectBase& miner) const;

    // Those who mine and those who wait.
    int GetQueueNumber() const;

private:
    using Place = Handle<const ObjectBase>;

    Place minerSlot1;
    Place minerSlot2;
    std::vector<Place> minerQueue;
};

}  // namespace game
