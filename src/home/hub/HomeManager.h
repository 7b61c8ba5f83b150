#pragma once

#include <string>
#include <vector>

#include "foundation/SingletonView.h"
#include "shop/badges/Badges.h"

namespace game {

// The camp between battles, and the way to every other screen. As it opens it sets up the screen for a returning
// player, shows what is due and starts its badge checks; other screens call it to refresh a badge or the profile
// picture.
class HomeManager : public SingletonView<HomeManager> {
public:
    bool isShowUpgrade = false;  // held for the upgrade screen while it is open
    bool isShowShop = false;     // held for the shop while it is open

    void OnPlayClick();
    void OnShopClick(float scrollValue);
    void OnBoosterClick();
    void OnSkinClick();
    void OnUpgradeClick();
    void ShowPopupTechnology();
    void ShowPopupFacebookProfile();
    void ShowPopupPvpLeaderboard();
    void ShowPopupAchivement();
    void OnDailyChallengeClick();
    static void OnEndlessClick();
    static void ShowPopupCheat();
    void OnDailyClick();
    void OnHourGiftClick();
    void ShowPopup7day();
    void ShowLuckySpin();
    void OnNewsClick();
    void OnPvpClick();

    // The daily gift's button goes once the gift is taken; the news button shows while unread news waits.
    void OffButtonDailyGift();
    void CheckNews();

    // The profile picture: the account's, when the player is logged in and it has arrived, or the default one.
    void UpdateFacebookAvatarIcon(const std::string& icon);
    void ClearFacebookAvatarIcon();

    // Lights the technology badge while the gold pays for a research.
    void CheckNotiTechnology();

    // Lights the tasks' badge while a task or an achievement can be claimed.
    void CheckNotiAchievement();

    // Lights the wheel's badge while a free spin is due, and the calendar's while today's cell is unclaimed.
    void CheckNoti();
    void CheckNoti7day();

    void Configure(const Config& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;  // the badge checks pause with the screen

private:
    void SetChapterPage() const;
    void ShowReviewPrompt() const;
    void ReopenPopupOfLastBattle() const;
    void ShowChallenger() const;
    void StartBobbing(std::string_view place);
    void SubscribeBadgeChecks();

    std::string defaultIcon;
    std::vector<Noti7day> lsNoti7Day;
};

}  // namespace game
