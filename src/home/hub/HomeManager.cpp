/*
 * Wires the hub's buttons to their handlers, draws the screen from the saved progress and opens
 * the popups that are due. OnCreate binds the taps and the lasting subscriptions, OnEnable and
 * OnDisable attach and detach the repeated badge checks, and OnStart uses the status left by the
 * last battle before clearing it. The tap handlers, apart from the cheats' one, report to
 * GlobalEventManager before they do anything else, so a tap that is then refused for want of a
 * network or a login is still counted. What they open is mostly another singleton, which keeps its
 * own state.
 */
#include "home/hub/HomeManager.h"

#include "battle/stats/CharacterData.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Widget.h"
#include "foundation/AppConfig.h"
#include "foundation/Const.h"
#include "foundation/GlobalSetting.h"
#include "foundation/analytics/GlobalEventManager.h"
#include "foundation/effects/EffectUIManager.h"
#include "foundation/language/GameLanguage.h"
#include "foundation/player/PlayerData.h"
#include "foundation/popups/Notices.h"
#include "foundation/sound/SoundManager.h"
#include "home/EndlessEntry.h"
#include "home/story/ChapterData.h"
#include "online/account/FacebookLoginManager.h"
#include "online/account/PopupFacebookProfile.h"
#include "online/ads/AdsManager.h"
#include "online/challenger/ChallengeAndroidNotification.h"
#include "online/conquer/PopupPvPLobby.h"
#include "online/leaderboard/PopupPvpLeaderboard.h"
#include "online/platform/GooglePlayInAppManager.h"
#include "online/pvp/QuickMatch.h"
#include "online/tournament/PopupTournament.h"
#include "progression/skins/screen/PopupBuySkin.h"
#include "progression/technology/PopupTechnology.h"
#include "progression/upgrades/UpgradeUIManager.h"
#include "shop/badges/Badges.h"
#include "shop/boosters/PowerUpShop.h"
#include "shop/challenges/PopupDailyChallenges.h"
#include "shop/cheats/PopupCheat.h"
#include "shop/gifts/Popup7day.h"
#include "shop/gifts/PopupDailyGift.h"
#include "shop/gifts/PopupHourGifts.h"
#include "shop/news/PopupNews.h"
#include "shop/offers/LimitedOfferSchedule.h"
#include "shop/store/ShopManager.h"
#include "shop/tasks/AchievementManager.h"
#include "shop/tasks/PopupDailyAchiments.h"
#include "shop/wheel/PopupLuckySpin.h"

namespace game {
namespace {

// Written at the first tap on play and then left alone, since OnPlayClick tests for the key and
// not for its value.
constexpr char kFirstTimeCheckPacks[] = "FIRST_TIME_CHECK_PACKS";
// The saved mark that the review was asked for. Under another key the mark would not be found, and
// players already asked would be asked again.
constexpr char kReviewAsked[] = "review";
constexpr int kLevelsBeforeChapterPages = 3;  // below this the chapter screen keeps to its first page
// The prompt needs more than this many levels: at 4 it stays away, at 5 it may come.
constexpr int kLevelsBeforeReview = 4;
constexpr float kBobHeight = 8;
constexpr float kBobSeconds = 1;
constexpr Vec2 kAccountPictureSize{90};
constexpr Vec2 kDefaultPictureSize{60};
constexpr char kEndlessLabel[] = "btnEndless/caption";
constexpr float kShopAtPacks = 0;

// Sends the button click under `name` and, if a location is given, the tracking of that place too.
// The skin and upgrade buttons give none, so they send the click alone. Both texts go out as
// written; a renamed one would count apart from the taps sent under the old name.
void Press(std::string_view name, std::string_view location = {}) {
    const GlobalEventManager& hub = GlobalEventManager::Instance();
    hub.OnButtonClick(name);
    if (!location.empty()) hub.OnClickTracking(location);
}

}  // namespace

// ClearFacebookAvatarIcon has no other picture to fall back on, so an empty default is refused
// here and not at the first logout.
void HomeManager::Configure(const Config& fields) {
    fields.Read("defaultIcon", defaultIcon);
    if (defaultIcon.empty()) fields.Fail("the profile button needs a default picture");
}

void HomeManager::OnCreate() {
    OnTap("btnPlay", [this] { OnPlayClick(); });
    OnTap("btnShopObj", [this] { OnShopClick(kShopAtPacks); });
    OnTap("btnBooster", [this] { OnBoosterClick(); });
    OnTap("btnUpgrade", [this] { OnUpgradeClick(); });
    OnTap("btnSkin", [this] { OnSkinClick(); });
    OnTap("btnTechnology", [this] { ShowPopupTechnology(); });
    OnTap("btnProfile", [this] { ShowPopupFacebookProfile(); });
    OnTap("btnLeaderboard", [this] { ShowPopupPvpLeaderboard(); });
    OnTap("btnAchievement", [this] { ShowPopupAchivement(); });
    OnTap("btnDailyChallenge", [this] { OnDailyChallengeClick(); });
    OnTap("btnEndless", [] { OnEndlessClick(); });
    OnTap("btnCheats", [] { ShowPopupCheat(); });
    OnTap("btnDailyGift", [this] { OnDailyClick(); });
    OnTap("btnHourGift", [this] { OnHourGiftClick(); });
    OnTap("btnWeekly", [this] { ShowPopup7day(); });
    OnTap("btnLuckyWheel", [this] { ShowLuckySpin(); });
    OnTap("btnNewsObj", [this] { OnNewsClick(); });
    // One entry for each day, from 0 to kDaysInWeek - 1, paired with the key of that day's claim.
    // CheckNoti7day hands the whole list to IsDue, so it is filled once here and not on every
    // check.
    for (int day = 0; day < PlayerData::kDaysInWeek; ++day) lsNoti7Day.push_back({day, PlayerData::DayClaimKey(day)});
    OnTap("btnPvp", [this] { OnPvpClick(); });
    AchievementManager::Instance().EvtChanged.Subscribe(*this, [this] { CheckNotiAchievement(); });
    FacebookLoginManager& account = FacebookLoginManager::Instance();
    // An empty sprite means that the account has no picture now, which restores the default.
    // UpdateFacebookAvatarIcon could not do that itself, since it ignores an empty name.
    account.avatarChanged.Subscribe(*this, [this, &account] {
        account.avatarSprite.empty() ? ClearFacebookAvatarIcon() : UpdateFacebookAvatarIcon(account.avatarSprite);
    });
}

// The steps keep their order: the popups that open here stack in it, and the play context is read before it is reset.
void HomeManager::OnStart() {
    GlobalSetting& app = GlobalSetting::Instance();
    app.SetSCREEN(GAMESCREEN::HOME);
    AdsManager::Instance().ShowBanner(false);
    AdsManager::Instance().showingLoadAd = false;
    SoundManager::Instance().PlayHomeMusic(MusicType::Home);
    SetChapterPage();

    // The label names the endless level to play next: with 6 as the highest, it is given 7.
    SetText(kEndlessLabel, Localize("campaign_title", PlayerData::Instance().HighestEndlessLevel() + 1));
    SetGreyed("btnPvp", !GlobalSetting::PvpRequirement());  // a tap still says which level opens it
    Get<LimitedOfferSchedule>("offers").Open();
    SetVisible("btnDailyGift", PlayerData::Instance().CanTakeDailyGift());
    if (!PlayerData::Instance().CanTakeDailyGift()) Log::Info("NodailyGift");
    SetVisible("btnCheats", false);
    CheckNews();
    CheckNotiAchievement();
    // The picture may have arrived before this hub subscribed to avatarChanged, so the present one
    // is drawn once by hand. If there is none yet, the call changes nothing and the event brings
    // it later.
    UpdateFacebookAvatarIcon(FacebookLoginManager::Instance().avatarSprite);
    EffectUIManager::Instance().AnimIn();
    EffectUIManager::Instance().hUDManager->SetActive(true);

    // The first visit's weekly calendar opens before, and the challenger prompt after, the popup of the last battle.
    if (!The<Settings>().HasKey(Popup7day::FIRST_TIME_VISITING_HOME)) Popup7day::Instance().Show();
    ReopenPopupOfLastBattle();
    ShowChallenger();
    ShowReviewPrompt();
    StartBobbing("changllengeRect");
    StartBobbing("pvpRect");
    // Cleared so that a later start of the hub does not open the same battle's popup again; the
    // next battle has to set its own status.
    app.STATUS = PLAYER_STATUS::NONE;
    app.MODE = PLAY_MODE::NONE;
}

// Pairs with OnDisable, so the checks come back each time the screen is enabled. Subscribing in
// OnCreate instead would leave them off after the first pause.
void HomeManager::OnEnable() {
    SubscribeBadgeChecks();
}

// Three separate tests and no else, so each status is looked at by itself. Any other status, such
// as NONE, opens nothing. The lobby is the one popup here that is shown with an argument.
void HomeManager::ReopenPopupOfLastBattle() const {
    const GlobalSetting& app = GlobalSetting::Instance();
    if (app.CheckStatus(PLAYER_STATUS::PLAYING_CONQUER)) PopupPvPLobby::Instance().Show(false);
    if (app.CheckStatus(PLAYER_STATUS::PLAYING_TOURNAMENT)) PopupTournament::Instance().Show();
    if (app.CheckStatus(PLAYER_STATUS::PLAYING_DAILY_COMBAT)) PopupDailyChallenges::Instance().Show();
}

// The challenger of a notice first; without one, now and then one of its own. Neither comes over another popup. The
// notices' keeper stands before this hub in the scene, so a notice that opened the game is known by now.
void HomeManager::ShowChallenger() const {
    ChallengeAndroidNotification::ShowPopupChallenges(false);
    if (ChallengeAndroidNotification::challengerName().empty()) ChallengeAndroidNotification::ShowPopupChallenges(true);
}

// Only the countdown is dropped. The subscriptions to achievements and to the account picture,
// made in OnCreate, stay while the screen is disabled, so those two are still redrawn.
void HomeManager::OnDisable() {
    GlobalSetting::Instance().EvtCounttime.Unsubscribe(*this);
}

// The index counts from 0 and HighestChapter from 1, hence the subtraction. With 2 levels cleared
// the page is 0; with 3 or more and chapter 2 reached, it is 1.
void HomeManager::SetChapterPage() const {
    ChapterData& story = ChapterData::Instance();
    story.currentChapterIndex =
        PlayerData::Instance().HighestLevel() >= kLevelsBeforeChapterPages ? story.HighestChapter() - 1 : 0;
}

void HomeManager::ShowReviewPrompt() const {
    Settings& saved = The<Settings>();
    if (PlayerData::Instance().HighestLevel() <= kLevelsBeforeReview || saved.GetInt(kReviewAsked) != 0) return;
    // The mark is saved before the request, so the player is asked once at most, whatever comes of
    // the review.
    saved.SetInt(kReviewAsked, 1);
    GooglePlayInAppManager::Instance().Review();
}

// Up and back down, linearly and for ever, to draw the eye to the battles against other players.
void HomeManager::StartBobbing(std::string_view place) {
    Node& node = Child(place);
    Tween(*this, kBobSeconds).MoveYTo(node, node.position.y + kBobHeight).Eased(Ease::Linear).Yoyo();
}

void HomeManager::SubscribeBadgeChecks() {
    // Each raise of EvtCounttime runs all three checks, so a badge that depends on time or gold
    // follows without a call from the screen that changed it. Keep the checks cheap, as they
    // repeat for as long as the hub is enabled.
    GlobalSetting::Instance().EvtCounttime.Subscribe(*this, [this] {
        CheckNoti();
        CheckNoti7day();
        CheckNotiTechnology();
    });
}

void HomeManager::CheckNotiTechnology() {
    // The exact price is enough: at a cost of 500, 500 gold lights the badge and 499 does not.
    SetVisible("notiTech", PlayerData::Instance().Gold() >= CharacterData::Instance().GetGoldForUpgradeTechnology());
}

void HomeManager::CheckNoti() {
    // The offers' countdowns run here first, once the offer packs are on the hub.
    SetVisible("notiLucky", PlayerData::Instance().TimeSpinLuckyWheel() - Now() <= std::chrono::seconds(0));
}

void HomeManager::CheckNoti7day() {
    if (Noti7day::IsDue(lsNoti7Day)) SetVisible("noti7day", true);
}

void HomeManager::CheckNews() {
    // Both must hold: the app's configuration announces news, and the saved WHATS_NEW mark is
    // still 0. After the mark changes, CheckNews has to be called again, since the countdown does
    // not run it.
    const bool unread = AppConfig::Instance().hasNews && The<Settings>().GetInt(PopupNews::WHATS_NEW) == 0;
    SetVisible("btnNewsObj", unread);
}

void HomeManager::OffButtonDailyGift() {
    SetVisible("btnDailyGift", false);
}

void HomeManager::OnDailyClick() {
    Press("open_daily_gifts", "daily_gifts");
    PopupDailyGift::Instance().Show();
}

void HomeManager::OnHourGiftClick() {
    GlobalEventManager::Instance().Send("click_hour_gifts");
    Press("open_hour_gifts", "hour_gifts");
    PopupHourGifts::Instance().Show();
}

void HomeManager::ShowPopup7day() {
    GlobalEventManager::Instance().Send("click_weekly");
    Press("open_weekly_gifs", "weeky_gifts");
    Popup7day::Instance().Show();
}

void HomeManager::ShowLuckySpin() {
    GlobalEventManager::Instance().Send("click_lucky_spin");
    Press("open_lucky_wheel", "wheel");
    PopupLuckySpin::Instance().Show();
}

void HomeManager::OnNewsClick() {
    GlobalEventManager::Instance().OnClickTracking("whats_new");
    PopupNews::Instance().Show();
}

void HomeManager::CheckNotiAchievement() {
    SetVisible("notiAchievement", AchievementManager::Instance().AnyClaimable());
}

void HomeManager::ShowPopupCheat() {
    PopupCheat::Instance().Show();
}

// Uses nothing of the hub, which is why it can be static and its tap needs no `this`.
void HomeManager::OnEndlessClick() {
    GlobalEventManager::Instance().OnClickTracking("campaign");
    EnterEndless();
}

void HomeManager::OnPlayClick() {
    Press("open_story", "story");
    SoundManager::Instance().SwitchSceneSFX();
    Settings& saved = The<Settings>();
    if (!saved.HasKey(kFirstTimeCheckPacks)) saved.SetInt(kFirstTimeCheckPacks, 1);
    EffectUIManager::Instance().FadeToScene(Const::SCENE_SELECT_CHAPTER);
}

void HomeManager::OnShopClick(float scrollValue) {
    Press("open_shop", "shop");
    ShopManager::Instance().Show(scrollValue);
}

void HomeManager::OnBoosterClick() {
    GlobalEventManager::Instance().OnClickTracking("boosters");
    // The badge belongs to this hub's own button, and the shop may call back much later. Guarded
    // ties the callback to the hub, so that the reference is not used once the hub is gone.
    auto& badge = Get<NotiCanGetFreeBooster>("btnBooster");
    PowerUpShop::Instance().Show(Guarded(*this, [&badge] { badge.UpdateDisplay(); }));
}

void HomeManager::OnSkinClick() {
    Press("open_skin");
    PopupBuySkin::Instance().ShowPopupSkin();
}

void HomeManager::OnUpgradeClick() {
    Press("open_upgrade");
    UpgradeUIManager::Instance().Show();
}

void HomeManager::ShowPopupTechnology() {
    Press("open_technology", "technology");
    PopupTechnology::Instance().Show();
}

void HomeManager::ShowPopupFacebookProfile() {
    GlobalEventManager::Instance().OnClickTracking("profile");
    // Without a network the notice takes the place of the profile popup.
    if (!GlobalSetting::NetworkRequirement()) return ShowNoNetwork();
    PopupFacebookProfile::Instance().Show();
}

void HomeManager::ShowPopupPvpLeaderboard() {
    GlobalEventManager::Instance().OnClickTracking("ranking");
    // The ranking needs an account, so a player who is not logged in gets the notice and the
    // leaderboard never opens.
    if (!FacebookLoginManager::Instance().isLoggedIn()) {
        PopupNotification::Instance().Show(Localize("popup_pvp_rank_title"), Localize("notice_login_required"));
        return;
    }
    PopupPvpLeaderboard::Instance().Show();
}

void HomeManager::ShowPopupAchivement() {
    Press("open_achievements", "achievements");
    PopupDailyAchiments::Instance().Show();
}

void HomeManager::OnDailyChallengeClick() {
    GlobalEventManager::Instance().OnClickTracking("challenges");
    PopupDailyChallenges::Instance().Show();
}

// The level requirement is not tested here. The greyed button still leads to this handler, and
// FindQuickMatch has to answer for a player below that level.
void HomeManager::OnPvpClick() {
    GlobalEventManager::Instance().OnClickTracking("pvp");
    FindQuickMatch();
}

void HomeManager::UpdateFacebookAvatarIcon(const std::string& icon) {
    // Either condition leaves the present picture and its size alone; going back to the default is
    // the work of ClearFacebookAvatarIcon.
    if (!FacebookLoginManager::Instance().isLoggedIn() || icon.empty()) return;
    SetSprite("facebookAvatar", icon);
    Get<Widget>("facebookAvatar").SetSize(kAccountPictureSize);
}

void HomeManager::ClearFacebookAvatarIcon() {
    SetSprite("facebookAvatar", defaultIcon);
    // The two pictures are drawn at different sizes, 90 for the account's and 60 for the default,
    // so sprite and size have to change together.
    Get<Widget>("facebookAvatar").SetSize(kDefaultPictureSize);
}

}  // namespace game
