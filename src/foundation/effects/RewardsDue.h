#pragma once

#include <string_view>

#include "battle_ui/rewards/GameReward.h"
#include "engine/scene/Component.h"

namespace game {

// Rewards that the player has been given and that are not credited yet, kept in the save under a key of their own, so
// that closing or killing the game in between loses none of them. Whoever credits a list forgets it in the same
// frame, which the settings store writes whole or not at all, so a list is paid once: by its crediting, or else at the
// next start. Until the copy of the progress that the player keeps is settled, a list that nobody is showing any more
// is set aside instead, to wait under a key of its own and be paid into that copy.
struct RewardsDue {
    std::string_view key;

    // What the key still holds can only be what an earlier battle or the last run left owing: it is credited first,
    // or set aside while what is owed waits.
    void Owe(const RewardList& rewards) const;
    void Forget() const;

    // Moves what the key holds, as it is saved, among the lists that wait for the copy that the player keeps.
    void SetAside() const;

    // Credits what is owed and forgets it. A list that holds an amount which no reward can be, or whose rewards of
    // one kind come to more than one list pays, is damage, and is dropped whole, with a log line.
    void Pay() const;
};

// The list that the reward overlay is showing, its random entries drawn.
inline constexpr RewardsDue kDueFromOverlay{"REWARDS_DUE_OVERLAY"};
// What a battle pays as its plain claim, from the frame that fixes its result until a way out of its end popup pays.
inline constexpr RewardsDue kDueFromClaim{"REWARDS_DUE_CLAIM"};

// The most that one list of rewards can pay of a kind, the random power-ups counted with the chosen ones: a list owed
// that comes to more is damage.
int MostOneListPays(REWARDTYPE type);

// Whether what is owed must wait: a player logged in to an account has not yet kept the device's copy, which the
// cloud's may still replace.
bool DuesWait();

// On the app's object: credits what the last run left owing into the copy of the progress that the player keeps, so
// as soon as the game starts, or, for a player logged in to an account, once the device's copy is kept (a cloud copy
// taken instead restarts the game, and what is owed is then paid into it). Until then the run's battles and overlay
// owe under keys that hold only their own lists, for what was left is set aside.
class RewardsDueAtStart : public Component {
public:
    void OnStart() override;
};

}  // namespace game
