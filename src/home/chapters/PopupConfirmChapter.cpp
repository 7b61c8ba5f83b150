/*
 * Prepares a story battle and starts it. Show goes through SetUp, which unlocks the tabs and
 * selects one; SelectBar then loads that difficulty into confirmLevel, and from this one copy come
 * the quest, the rewards, the enemy's units and the level handed to ChapterData. Play and the
 * video button both end in HandleButtonPlay, which leaves for the battle scene. The tutorial steps
 * lift one button over a mask, and OnLateUpdate keeps the hand on it.
 */
#include "home/chapters/PopupConfirmChapter.h"

#include "battle/levels/StoryLevelData.h"
#include "battle/stats/BossData.h"
#include "battle_ui/backdrop/Background.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Widgets.h"
#include "foundation/Const.h"
#include "foundation/GlobalSetting.h"
#include "foundation/analytics/GlobalEventManager.h"
#include "foundation/effects/EffectUIManager.h"
#include "foundation/language/GameLanguage.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/util/Vibration.h"
#include "foundation/widgets/RewardTiles.h"
#include "home/chapters/DifficultBar.h"
#include "home/story/ChapterData.h"
#include "home/tutorials/PointingHand.h"
#include "online/ads/WatchVideo.h"
#include "progression/avatars/Avatar.h"
#include "progression/skins/SkinData.h"
#include "progression/skins/screen/PopupBuySkin.h"
#include "progression/upgrades/UpgradeUIManager.h"

namespace game {
namespace {

using enum STORYMODE;

// The order matters: SetUp unlocks tabs by their position here, and nextMode counts these entries
// from 1.
constexpr std::array kModes{NORMAL, HARD, INSANE};
constexpr std::array kArmy{UnitType::MINER, UnitType::SWORD, UnitType::ARCHER,
                           UnitType::SPEAR, UnitType::MAGE,  UnitType::GIANT};

constexpr int kLastTutorialLevel = 2;
constexpr int kSkinLessonLevel = 3;
constexpr int kSelectVibrationMs = 60;
constexpr char kConfirmPlayKey[] = "TUTORIAL_CONFIRM_PLAY";
constexpr char kSkinLessonKey[] = "tutorial_skin_select_level";

std::string TileOf(const char* side, UnitType type) {
    return fmt::format("{}_{}", side, EnumName(type));
}

// The chapter is fixed at 1, so this fits only levels of the first chapter, as the tutorial levels
// are.
bool IsStoryWon(int level) {
    return ChapterData::Instance().IsLevelUnlockedIn(1, level, NORMAL);
}

// What a difficulty that has been won still pays: neither boosters nor skin shards again.
RewardList WithoutOneTimeRewards(RewardList rewards) {
    std::erase_if(rewards, [](const GameReward& reward) {
        return reward.TYPE == REWARDTYPE::BOOSTER || reward.TYPE == REWARDTYPE::SKINSHARD;
    });
    return rewards;
}

}  // namespace

void PopupConfirmChapter::OnCreate() {
    for (STORYMODE mode : kModes) {
        DifficultBar& bar = Bar(mode);
        bar.type = mode;
        bar.onChosen = [this, mode] { SelectBar(mode); };
    }
    OnTap("btnClose", [this] { Close(); });
    OnTap("buttonPlayObj", [this] { HandleButtonPlay(); });
    OnTap("buttonVideo", [this] { HandeleOnClickWatchVideo(); });
    OnTap("buttonUpgradeObj", [this] { OnUpgradeClick(); });
    OnTap("buttonSkinObj", [this] { HandleButtonBuySkin(); });
}

// The tab's node name is built from the enum's name, so renaming a mode means renaming its node in
// the layout too.
DifficultBar& PopupConfirmChapter::Bar(STORYMODE mode) const {
    return Get<DifficultBar>(fmt::format("bar{}", EnumName(mode)));
}

void PopupConfirmChapter::Show(int levelId, int nextMode, int chapterId) {
    SetUp(levelId, nextMode, chapterId);
    ShowTutorialSteps();
    PopupManager::Instance().popupConfirm = *this;
    BasePopup::Show();
}

void PopupConfirmChapter::Show(int levelId, int nextMode, int chapterId, const std::string& bannerSprite) {
    SetUp(levelId, nextMode, chapterId);
    // An empty name leaves the banner as it is, but this overload still skips the tutorial steps.
    if (!bannerSprite.empty()) {
        SetVisible("bossBanner", true);
        SetSprite("bossBanner", bannerSprite);
    }
    PopupManager::Instance().popupConfirm = *this;
    BasePopup::Show();
}

void PopupConfirmChapter::SetUp(int levelId, int nextMode, int chapterId) {
    EffectUIManager::Instance().hUDManager->SetActive(false);
    selectedChapterId = chapterId;
    selectedLevelId = levelId;
    // Turns the count from 1 into an index and keeps it in range: 2 gives index 1, so NORMAL and
    // HARD open and INSANE stays locked; 0 gives 0 and 5 gives 2.
    barIndex = std::clamp(nextMode, 1, static_cast<int>(kModes.size())) - 1;

    for (int i = 0; i < std::ssize(kModes); ++i) Bar(kModes[i]).SetActive(i <= barIndex);
    SelectBar(kModes[barIndex]);

    SetKey("rewardDescriptionText", "level_confirm_rewards");
    SetText("title", Localize("new_story_title", levelId));
    SetText("chapterText", Localize("txt_chapter", chapterId));
}

void PopupConfirmChapter::SelectBar(STORYMODE tab) {
    PlayClick();
    Vibration::Vibrate(kSelectVibrationMs);
    // On level 1 or 2, once level 2 is won, NORMAL is answered with a message. Returning here
    // leaves the selected tab and confirmLevel as they were.
    if (tab == NORMAL && selectedLevelId <= kLastTutorialLevel && IsStoryWon(kLastTutorialLevel)) {
        EffectUIManager::Instance().SpawnMess(Localize("txt_tutorial_completed"));
        return;
    }
    for (STORYMODE mode : kModes) {
        DifficultBar& bar = Bar(mode);
        mode == tab ? bar.OnSelect() : bar.OnDeselect();
    }
    ChangeConfirmDataTo(tab);
}

void PopupConfirmChapter::ChangeConfirmDataTo(STORYMODE mode) {
    const Level* level = StoryLevelData::Find(selectedLevelId, mode);
    if (!level) throw ResourceError("StoryLevelData", fmt::format("has no level {}", selectedLevelId));
    // A copy is taken because the rewards may be cut below, and the level table must keep the full
    // list.
    confirmLevel = *level;
    // Done before the level is passed on and the rewards are drawn, so that the popup promises the
    // same rewards as the level given to ChapterData.
    if (ChapterData::Instance().IsLevelUnlockedIn(selectedChapterId, confirmLevel.id, mode)) {
        confirmLevel.winRewards = WithoutOneTimeRewards(std::move(confirmLevel.winRewards));
    }

    ChapterData& story = ChapterData::Instance();
    story.SelectedLevel = confirmLevel;
    story.SelectedChapter = selectedChapterId;

    // The quest of a level without a message is left blank.
    SetPlainText("questDescriptionText", confirmLevel.levelMessage.empty() ? "" : Localize(confirmLevel.levelMessage));
    // Both calls read confirmLevel, so they come after it is complete.
    ReloadGameData();
    InitConfirmRewards();
}

// Both armies as the battle will field them: the player's units with their levels and skins, and the units of the
// chosen difficulty's enemy in its skin. A type that the enemy does not field is not allowed.
void PopupConfirmChapter::ReloadGameData() const {
    for (UnitType type : kArmy) {
        Get<Avatar>(TileOf("player", type) + "/avatar").Show(ListedUnit::OfPlayer(type));

        const std::string enemy = TileOf("enemy", type);
        // Only the unit type is compared; how many the enemy fields makes no difference here.
        const bool fielded =
            std::ranges::find(confirmLevel.enemyUnits, type, &ReinforceUnit::type) != confirmLevel.enemyUnits.end();
        SetVisible(enemy + "/avatar", fielded);
        SetVisible(enemy + "/notAllowed", !fielded);
        if (fielded) Get<Avatar>(enemy + "/avatar").Show(ListedUnit::OfLevel(type, confirmLevel));
    }
}

void PopupConfirmChapter::InitConfirmRewards() {
    rewards = confirmLevel.winRewards;
    ShowRewardRow(Get<ScrollView>("scrollRect"), Child("rewardsRect"), rewards);
}

void PopupConfirmChapter::Close() {
    // HandleButtonPlay goes straight to Hide instead of through here, so the boss that LevelItem
    // detected is still known when the battle starts.
    BossData::Instance().Clear();
    EffectUIManager::Instance().hUDManager->SetActive(true);
    Hide();
}

void PopupConfirmChapter::Hide() {
    PopupManager& popups = PopupManager::Instance();
    // Cleared only if it still points here, so that another popup registered since then is left
    // alone.
    if (popups.popupConfirm == this) popups.popupConfirm = nullptr;
    BasePopup::Hide({});
}

void PopupConfirmChapter::HandleButtonPlay() {
    SoundManager::Instance().SwitchSceneSFX();
    Background::DrawAhead(EffectUIManager::Instance(), confirmLevel.mapId);
    // The status, the mode and the scene change wait in AnimOut's callback. They use this popup,
    // which is why Hide comes there too and not before.
    EffectUIManager::Instance().AnimOut([this] {
        GlobalSetting& setting = GlobalSetting::Instance();
        setting.SetStatus(PLAYER_STATUS::PLAYING_STORY);
        setting.SetMode(PLAY_MODE::PVE);
        EffectUIManager::Instance().hUDManager->SetActive(false);
        Hide();
        LoadScene(Const::SCENE_GAME);
    });
}

void PopupConfirmChapter::HandeleOnClickWatchVideo() {
    WatchVideo(*this, AdsLocation::LevelAdvantages, [this] {
        // The flag is stored before the battle is started, so it is already set when the battle
        // scene loads.
        The<Settings>().SetInt(Const::WATCH_VIDEO_CONFIRM, 1);
        HandleButtonPlay();
    });
}

// The upgrade screen hides this popup while it is open and brings it back with the new levels.
void PopupConfirmChapter::OnUpgradeClick() const {
    UpgradeUIManager::Instance().Show();
}

void PopupConfirmChapter::HandleButtonBuySkin() {
    PopupBuySkin::Instance().ShowPopupSkin();
    // If the skin lesson led here, the hand moves on to the play button, ready for when the skin
    // popup is gone.
    if (isTutorialSkin) ShowTutorialPlay();
}

// Winning level 3 ends the lessons for good. Before that, level 2 points at Play only until the
// key is saved, while level 3 points at a button on each opening: Play if a silver or gold archer
// skin is owned, otherwise the skin button.
void PopupConfirmChapter::ShowTutorialSteps() {
    if (IsStoryWon(kSkinLessonLevel)) return;
    Settings& saved = The<Settings>();
    if (selectedLevelId == kLastTutorialLevel && !saved.HasKey(kConfirmPlayKey)) ShowTutorialPlay();
    if (selectedLevelId != kSkinLessonLevel) return;

    const SkinData& skins = SkinData::Instance();
    const bool ownsBetterBow =
        skins.IsUnlock(UnitType::ARCHER, UnitSkin::SILVER) || skins.IsUnlock(UnitType::ARCHER, UnitSkin::GOLD);
    ownsBetterBow ? ShowTutorialPlay() : ShowTutorialSkin();
}

void PopupConfirmChapter::ShowTutorialPlay() {
    Lift("buttonPlayObj");
    The<Settings>().SetInt(kConfirmPlayKey, 1);
}

void PopupConfirmChapter::ShowTutorialSkin() {
    Settings& saved = The<Settings>();
    // The key limits only the analytics event to one sending; the lesson itself is shown each time
    // it is asked for.
    if (!saved.HasKey(kSkinLessonKey)) {
        saved.SetInt(kSkinLessonKey, 1);
        GlobalEventManager::Instance().Send(kSkinLessonKey);
    }
    isTutorialSkin = true;
    Lift("buttonSkinObj");
}

// Darkens the popup and raises `button` over the darkness, with the hand on it.
void PopupConfirmChapter::Lift(std::string_view button) {
    // Mask and all go over the frame's own close button.
    Get<Widget>("maskObj").MoveUnder(GetNode());
    Get<Widget>("lifted").MoveUnder(GetNode());
    SetVisible("maskObj", true);
    SetVisible("handObj", true);
    Widget& control = Get<Widget>(button);
    control.MoveUnder(Child("lifted"));
    Child("handObj").MoveToFront();
    // Kept for OnLateUpdate; a later Lift replaces it, and the single hand goes over to the new
    // button.
    handTarget_ = control;
}

void PopupConfirmChapter::OnLateUpdate() {
    // Aimed anew on each late update, so the hand follows the button if it moves; without a lifted
    // button nothing happens.
    if (handTarget_) PointAt(Get<Widget>("handObj"), *handTarget_);
}

}  // namespace game
