#include "home/tutorials/ChapterTutorialManager.h"

#include "engine/ui/Widget.h"
#include "foundation/GlobalSetting.h"
#include "home/chapters/LevelItem.h"
#include "home/story/ChapterData.h"
#include "home/tutorials/PointingHand.h"
#include "shop/badges/Badges.h"

namespace game {
namespace {

constexpr int kFirstLevel = 1;
constexpr int kLastGuidedLevel = 3;

bool IsStoryWon(int level) {
    return ChapterData::Instance().IsLevelUnlockedIn(1, level, STORYMODE::NORMAL);
}

}  // namespace

// The chest takes the waiting star when it starts, so the flag is read before anything starts.
void ChapterTutorialManager::OnCreate() {
    canClaimStar = ChapterData::readyToEarnStar();
}

void ChapterTutorialManager::OnStart() {
    if (GlobalSetting::HighestLevelRequirement(kLastGuidedLevel)) return;
    if (!IsStoryWon(kFirstLevel)) return;  // the level to guide to would not open yet
    if (!IsStoryWon(kLevel2)) return ShowTutorialLevel2();
    if (!IsStoryWon(kLevel3)) return ShowTutorialLevel3();
}

LevelItem& ChapterTutorialManager::ItemOf(int level) const {
    for (LevelItem* item : Child("chapters").FindAll<LevelItem>()) {
        if (item->level == level) return *item;
    }
    throw ResourceError("home/ChapterSelect", fmt::format("has no level {}", level));
}

void ChapterTutorialManager::Guide(int level) {
    HoldTheWaysOff();
    Node& mask = Child("guideMask");
    mask.alpha = 0;
    mask.SetActive(true);
    LevelItem& item = ItemOf(level);
    reveal_ = Delay(canClaimStar ? kStarDelaySeconds : 0, [this, &item] { Lift(item); });
}

// Until the lesson's level is won the map leads nowhere else, and its ways off look it from the first frame, before
// the mask darkens: the way home, without its call to come and spend, and the page arrows.
void ChapterTutorialManager::HoldTheWaysOff() const {
    for (const char* way : {"btnBack", "btnPrevious", "btnNext"}) SetEnabled(way, false);
    Get<Badge>("btnBack").Check();
}

void ChapterTutorialManager::Lift(LevelItem& item) {
    Node& mask = Child("guideMask");
    page_ = item.GetNode().Parent();
    FollowPage();
    item.Get<Widget>("").MoveUnder(Child("guideLifted"));
    item.DisplayStarForTutorial();
    item.SetVisible("sword", false);  // the hand marks the level to play in its stead
    if (canClaimStar) {
        Tween(*this, kMaskFadeSeconds).FadeTo(mask, kMaskAlpha);
    } else {
        mask.alpha = kMaskAlpha;
    }
    SetVisible("guideHand", true);
    Child("guideHand").MoveToFront();
    guided_ = &item;
}

// The lifted level keeps to its page, which the chapter screen fits to the window.
void ChapterTutorialManager::FollowPage() const {
    if (!page_) return;
    Node& lifted = Child("guideLifted");
    lifted.scale = page_->scale;
    lifted.position = page_->position;
}

void ChapterTutorialManager::OnLateUpdate() {
    FollowPage();
    if (guided_) PointAt(Get<Widget>("guideHand"), guided_->Get<Widget>("button"));
}

}  // namespace game
