#pragma once

#include <string>
#include <string_view>

#include "battle/BattleTypes.h"
#include "battle/levels/Level.h"
#include "foundation/popups/SingletonPopup.h"

namespace game {

// The end of a battle. Opening it lists the rewards, the progress having been recorded and the plain claim owed as
// the result was fixed; every way out of it pays, once, in the place of what is owed.
class PopupEndgameLandscape : public SingletonPopup<PopupEndgameLandscape> {
public:
    void ShowVictoryStory(const Level& played);
    void ShowDefeatStory(const Level& played);
    void ShowVictoryPvP(const Level& played);
    void ShowDefeatPvP(const Level& played);
    void ShowTiePvP(const Level& played);
    void ShowVictoryTournament(const Level& played);
    void ShowDefeatTournament(const Level& played);
    void ShowVictoryCombat(const Level& played);
    void ShowDefeatCombat(const Level& played);
    void ShowVictoryEndless(const Level& played);
    void ShowDefeatEndless(const Level& played);

    void OnRetryClick();

    void OnCreate() override;

private:
    enum class Stage { Listed, BonusOffered, Leaving };

    // Outcomes.cpp
    // `page` is the mode whose rules of reward the page follows.
    void Open(GameResult outcome, const Level& played, PLAYER_STATUS page, std::string_view button);
    void SetConfirmReward();
    void ShowTiles(std::string_view row, const RewardList& listed, float delay) const;
    void ShowSummary() const;
    void ShowCaption(bool shown) const { SetVisible("tvLabelReward", shown && !rewards.empty()); }

    // Claims.cpp
    bool isWin() const { return outcome_ == GameResult::WIN; }
    int VideoRate() const;
    void OnClaimRewardClick();
    void OnX2Click();
    void OnBonusAdsClick();
    void OnButtonNoThanksClick();
    void HandleVideoClose();
    void Claim(int rate, bool quit);
    void OfferAdBonus();
    void ShowButtonNoThanks();
    void PayAndLeave(RewardList payment);
    void Close();

    Level level;
    GameResult outcome_ = GameResult::NONE;
    Stage stage_ = Stage::Listed;
    RewardList rewards;
    RewardList bonusRewards;
    std::string SCENE;  // where the player goes next
    bool isRewarded = false;
};

}  // namespace game
