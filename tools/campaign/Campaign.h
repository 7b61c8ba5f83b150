#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "campaign/BattleRow.h"
#include "campaign/MatchRow.h"
#include "playtest/bot/PlayerBot.h"

namespace game {

// The levels of each difficulty of the story.
int StoryLevelCount();

struct CampaignOptions {
    BotOptions bot;
    int mostBattles = 800;  // a run that has not cleared the story by then ends
};

// Plays the story from a new profile as a player does, by taps alone: the tutorials, the chapter map, the confirm
// popup with its difficulty, the result popup, home and the upgrade screen. It spends only what battles pay. It takes
// the levels in order, NORMAL first, and when a level beats it twice running, it replays the nearest level before it
// that it last won, for the gold. With the bot idle, each level of NORMAL is played once, on a profile that has won
// those before it.
class Campaign {
public:
    using Reporter = std::function<void(const BattleRow&)>;
    using MatchReporter = std::function<void(const MatchRow&)>;

    Campaign(Playthrough& play, CampaignOptions options, Reporter report);

    // Until every difficulty is cleared or the battles run out; gives the battles, in the order played.
    std::vector<BattleRow> Play();

    // Then, from home, quick matches against generated opponents with the army that the story raised, spending
    // nothing. When the day's matches are used up, the player comes back the next morning.
    std::vector<MatchRow> PlayQuickMatches(int count, const MatchReporter& report);

private:
    struct Target {
        int level = 0;
        STORYMODE mode = STORYMODE::NORMAL;
        bool operator==(const Target&) const = default;
    };

    void PlayStory();
    void PlayIdle();
    void OpenLevel(int level);

    std::optional<Target> NextToWin() const;
    Target Choose(const Target& next) const;

    void Fight();
    void Enter(const Target& target);
    void ConfirmLevel(STORYMODE mode);
    void LeaveBattle(bool finished);
    void ReachChapters();
    void ReachHome();
    MatchRow FightQuickMatch(int match);
    void ComeBackTomorrow();
    void Spend();
    bool BuyCheapestLevel();
    static std::vector<UnitType> KindsToRaise();

    bool DismissPopup();
    bool DismissOverlay();
    void Press(std::string_view name, double patience = Playthrough::kPatienceSeconds);
    bool TapIfShown(std::string_view name);
    bool CanTapWithin(std::string_view name, double seconds);

    Playthrough& play_;
    CampaignOptions options_;
    Reporter report_;
    std::vector<BattleRow> rows_;
    int lossesRunning_ = 0;  // at the level that is next to win
};

}  // namespace game
