#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/levels/Level.h"
#include "foundation/Singleton.h"

namespace game {

class Player;
class SkinStatueBase;

// What every form of PvP leaves for the battle and finds again after it, and the maker of its opponents.
class PvpLevelData : public Singleton<PvpLevelData> {
public:
    using Opponent = std::shared_ptr<Player>;

    static constexpr char KEY_LAST_RESET[] = "KEY_LAST_RESET";

    std::optional<Level> pvpLevelData;
    Opponent pvpOpponentData;
    RewardList pvpGameRewardsList;  // set it before the level is made

    std::vector<std::string> pvpAvatarData;
    RewardList conquerWinRewardsList;
    RewardList conquerLoseRewardsList;
    RewardList tournamentWinRewardsList;

    int opponentId = 0;  // the conquer card that is being fought

    std::vector<Opponent> tournamentOpponentList;  // bracket slots 1 to 7
    int currentRound = 0;
    bool isInTournament = false;
    bool isWinning = false;
    bool isLosing = false;
    std::vector<int> playerWinIn1stRound;

    // A new bot of about the player's strength.
    Opponent CreateAnOpponent() const;
    void CreateTournamentPlayer();
    void CreatePvpLevel(const Player& player) { pvpLevelData = Level(player, true); }
    void SetPvpPlayer(Opponent player) { pvpOpponentData = std::move(player); }
    void SetConquerRewards() { pvpGameRewardsList = conquerWinRewardsList; }
    void SetDefeatedCurrentOpponent();

    static int GetPowerScore(const Player& player);
    SkinStatueBase* GetOpponentSkinStatueBase() const;

    void ClearConquerTracking();
    void ClearTournamentTracking();
};

}  // namespace game
