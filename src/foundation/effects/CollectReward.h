#pragma once

#include <optional>
#include <vector>

#include "battle_ui/rewards/GameReward.h"
#include "engine/ui/View.h"

namespace game {

// The reward overlay: the one place where rewards become the player's. A list is credited part of the way through its
// show, or at once when the show is cut short by another list, by the end of the scene or by the end of the app. The
// list in show is kept in the save until then (kDueFromOverlay), so that a game killed meanwhile pays it at its next
// start. While the copy of the progress that the player keeps is not settled, a show cut short by the end of the
// scene or of the app credits nothing: its list waits, as a kill would leave it, to be paid into the copy kept.
class CollectReward : public View {
public:
    // `onComplete` runs when the overlay has closed.
    void ShowCollect(RewardList lst, Action onComplete = {});

    // Credits a list without random entries and sends the new totals to the backend.
    static void Claim(const RewardList& lst);

    // The list with its random entries drawn: boosters of chance become boosters, shards of chance get their ids.
    static RewardList Drawn(const RewardList& rewards);

    void OnDisable() override { CutShort(); }

private:
    Routine ShowingConfirmRewards();
    Routine DoAnimScaleOut(Node* tile, bool collectStar);
    Routine FlyStar();
    void DoAnimScaleIn(Node& tile) const;
    void Reveal();
    void ResetStat();
    void Settle();
    void CutShort();

    std::optional<RewardList> owed_;
    std::vector<Action> onComplete_;
    std::vector<Task> motions_;
};

}  // namespace game
