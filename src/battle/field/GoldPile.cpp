/*
 * Shares a gold pile between two mining slots and a line of waiting miners. MinerEnqueue gives a
 * newcomer the first free slot or else the end of the line, and MinerDequeue moves the front of
 * the line into the slot that its miner leaves.
 */
#include "battle/field/GoldPile.h"

namespace game {

namespace {
constexpr float kPileScale = 0.5f;
constexpr int kGapBeforeQueue = 2;  // in places of the line
}  // namespace

void GoldPile::OnStart() {
    SetScale(kPileScale);
}

void GoldPile::MinerEnqueue(const ObjectBase& miner) {
    if (!minerSlot1) {
        minerSlot1 = miner;
    } else if (!minerSlot2) {
        minerSlot2 = miner;
    } else {
        minerQueue.emplace_back(miner);
    }
}

void GoldPile::MinerDequeue(const ObjectBase& miner) {
    // Empty handles are dropped along with the leaver, so the front that moves up below is a miner
    // who still exists.
    std::erase_if(minerQueue, [&](const Place& waiting) { return !waiting || waiting == &miner; });
    for (Place* slot : {&minerSlot1, &minerSlot2}) {
        if (*slot != &miner) continue;
        *slot = minerQueue.empty() ? Place() : minerQueue.front();
        if (!minerQueue.empty()) minerQueue.erase(minerQueue.begin());
    }
}

bool GoldPile::CanIMineNow(const ObjectBase& miner) const {
    return minerSlot1 == &miner || minerSlot2 == &miner;
}

Vec2 GoldPile::GetQueuePosition(const ObjectBase& miner) const {
    const float outward = x >= 0 ? 1 : -1;
    if (minerSlot1 == &miner) return {x + outward * MINE_DISTANCE, z};
    if (minerSlot2 == &miner) return {x - outward * MINE_DISTANCE, z};
    const auto index = std::find(minerQueue.begin(), minerQueue.end(), &miner) - minerQueue.begin();
    // For x = 5 the slots are at 5.8 and 4.2, and the first in line stands at 5 + 2 * 0.4 + 0.8 =
    // 6.6.
    return {x + outward * (static_cast<float>(index + kGapBeforeQueue) * SPACING_X + MINE_DISTANCE), z};
}

int GoldPile::GetQueueNumber() const {
    return static_cast<int>(minerQueue.size()) + (minerSlot1 ? 1 : 0) + (minerSlot2 ? 1 : 0);
}

}  // namespace game
