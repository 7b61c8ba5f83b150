#pragma once

#include <string>
#include <string_view>

#include "battle/BattleTypes.h"
#include "battle/levels/Level.h"
#include "foundation/popups/SingletonPopup.h"

namespace game {

// The end of a battle. Opening it records the progress and lists the rewards; every way out of it pays them, once.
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

    void OnCreate() override;

private:
    enum class Stage { Listed, BonusOffered, Leaving };

    // Outcomes.cpp
    void Open(GameResult outcome, const Level& played, RewardList earned);
    void SetConfirmReward();
    void ShowOptionContinue();
    void ShowButton(std::string_view name) const;

    // Claims.cpp
    void OnClaimRewardClick();
    void OnX2Click();
    void OnBonusAdsClick();
    void OnButtonNoThanksClick();
    void HandleVideoClose();
    void Claim(int rate, std::string sceneTo, bool quit);
    void OfferAdBonus();
    void ShowButtonNoThanks();
    void PayAndLeave(RewardList payment);
    void Close();

    Level level;
    GameResult outcome_ = GameResult::NONE;
    Stage stage_ = Stage::Listed;
    RewardList rewards;
    RewardList bonusRewards;
    std::string SCENE;
    bool isRewarded = false;
};

}  // namespace game
