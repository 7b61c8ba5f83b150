#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/levels/Level.h"
#include "battle/stats/Player.h"
#include "foundation/Singleton.h"
#include "online/pvp/NameData.h"

namespace game {

class SkinStatueBase;

// What every form of PvP leaves for the battle and finds again after it, and the maker of its opponents.
class PvpLevelData : public Singleton<PvpLevelData> {
public:
    using Opponent = std::shared_ptr<Player>;
    using Talents = std::map<UnitType, std::vector<TalentData>>;

    static constexpr char KEY_LAST_RESET[] = "KEY_LAST_RESET";

    NameData nameData;
    std::optional<Level> pvpLevelData;
    Opponent pvpOpponentData;
    RewardList pvpGameRewardsList;  // set it before the level is made

    std::vector<std::string> pvpAvatarData;
    RewardList conquerWinRewardsList;
    RewardList conquerLoseRewardsList;
    RewardList tournamentWinRewardsList;

    int opponentId = 0;  // the conquer card that is being fought

    static constexpr int kTournamentRounds = 3;

    std::vector<Opponent> tournamentOpponentList;  // bracket slots 1 to 7
    int currentRound = 0;  // raised as each round's battle starts, so the final's is played at kTournamentRounds
    bool isInTournament = false;
    bool isWinning = false;
    bool isLosing = false;
    std::vector<int> playerWinIn1stRound;

    std::string challengerName;  // named by the last challenger notice, for the run of the app

    // A new bot of about the player's strength.
    Opponent CreateAnOpponent() const;
    void CreateTournamentPlayer();
    bool PlaysFinal() const { return currentRound == kTournamentRounds; }
    void CreatePvpLevel(const Player& player) { pvpLevelData = Level(player, true); }
    void SetPvpPlayer(Opponent player) { pvpOpponentData = std::move(player); }
    void SetConquerRewards() { pvpGameRewardsList = conquerWinRewardsList; }
    static Talents GetRandomTalentForOpponentUnit(const std::map<UnitType, int>& levels);

    // The opponent kept for a conquer card. It comes back with the plain statue and newly drawn talents, or not at
    // all when nothing readable is kept.
    static void SaveConquerOpponent(int cardId, Player opponent);
    static Opponent LoadConquerOpponent(int cardId);
    void SetDefeatedCurrentOpponent();

    static int GetPowerScore(const Player& player);
    SkinStatueBase* GetOpponentSkinStatueBase() const;
    const std::string& AvatarOf(const Player& player) const;

    void ClearConquerTracking();
    void ClearTournamentTracking();

    // The running tournament is kept in the save as it stands (its round, bots, first-round winners and flags), and
    // comes back so when this holder is made at the next start. `roundStarted` marks a round whose battle has begun
    // and has no result yet: a tournament that comes back so has that round to play again, since nothing decided it.
    void SaveTournament(bool roundStarted) const;

    void Configure(const Config& fields) override;
    void OnCreate() override;

private:
    void LoadTournament();

    std::vector<PlayerSkin> pvpSkinData;   // for miners, then for every other type
    std::vector<float> pvpStatueSkinData;  // a weight for each row of the statue-skin table
    int opponentUnitLevelRatio = 0;        // how far a bot's levels may lie from the player's
    int opponentStatueLevelRatio = 0;
};

}  // namespace game
