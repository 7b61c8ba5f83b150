/*
 * Draws the milestone chests and the progress bar from saved progress, and keeps the level map
 * frozen while the popup is up. Each opening redraws everything before the window shows, so chest
 * states are worked out anew; closing releases the map and has the scene's chest badges check
 * themselves again. Whether a chest was received is only read here, from one settings key for each
 * milestone.
 */
#include "home/older/map/PopupLevelProgress.h"

#include "engine/storage/Settings.h"
#include "engine/ui/Widgets.h"
#include "foundation/Const.h"
#include "foundation/player/PlayerData.h"
#include "home/older/map/SelecLevelManager.h"
#include "shop/badges/Badges.h"

namespace game {
namespace {

constexpr char kColorGreen[] = "go";
constexpr char kColorYellow[] = "gold";
constexpr char kColorGray[] = "muted";
constexpr char kChestClose[] = "rewards/chest_closed_gold";
constexpr char kChestOpen[] = "rewards/chest_open_gold";
constexpr char kChestOff[] = "rewards/chest_closed_wood";

bool IsAllComplete() {
    return The<Settings>().GetInt(Const::COMPLETE_ALL_LEVEL) != 0;
}

}  // namespace

void ItemChest::Draw() {
    const int highestLevel = PlayerData::Instance().HighestLevel();
    // levelUnlock counts from 0: a chest at 4 is locked with 4 levels cleared, unlocked with 5,
    // and labelled 5. The final milestone goes by the saved completion flag instead of the count.
    const bool isLocked = levelUnlock == PopupLevelProgress::kFinalMilestone
                              ? The<Settings>().GetInt(Const::COMPLETE_ALL_LEVEL) != 1
                              : levelUnlock >= highestLevel;
    const bool isReceived = The<Settings>().HasKey(fmt::format(PopupLevelProgress::kReceivedKey, levelUnlock));
    isRewarded = !isLocked && !isReceived;
    SetColor("imgCircle", ThemeColor(isLocked ? kColorGray : isRewarded ? kColorGreen : kColorYellow));
    SetSprite("imgChest", isLocked ? kChestOff : isReceived ? kChestOpen : kChestClose);
    SetText("tvLevel", levelUnlock + 1);
    // Nothing is granted here: a ready chest only remembers which one was chosen.
    OnTap("btnChest", [this] {
        if (isRewarded) PopupLevelProgress::Instance().currentChestLevel = levelUnlock;
    });
    SetEnabled("btnChest", isRewarded);
}

void PopupLevelProgress::OnCreate() {
    listChest = GetNode().FindAll<ItemChest>();
    // maxProgress_ starts at 1, so the bar has a divisor even without chests.
    for (const ItemChest* chest : listChest) maxProgress_ = std::max(maxProgress_, chest->levelUnlock + 1);
}

void PopupLevelProgress::Show() {
    SelecLevelManager::FreezeIfOpen();
    if (SelecLevelManager* map = SelecLevelManager::Existing()) map->isShowProgress = true;
    Draw();
    BasePopup::Show();
}

void PopupLevelProgress::Draw() {
    // The level being played counts too: with none cleared and the last chest at 17, the text
    // reads 1/18. Completing everything adds one more, and bar and text are both capped at the
    // maximum.
    const int progress = PlayerData::Instance().HighestLevel() + 1 + (IsAllComplete() ? 1 : 0);
    SetFill("sliderProgress", std::min(1.0f, static_cast<float>(progress) / static_cast<float>(maxProgress_)));
    SetText("tvProgress", fmt::format("{}/{}", std::min(progress, maxProgress_), maxProgress_));
    for (ItemChest* chest : listChest) chest->Draw();
}

void PopupLevelProgress::Hide() {
    SelecLevelManager::ReleaseIfOpen();
    if (SelecLevelManager* map = SelecLevelManager::Existing()) map->isShowProgress = false;
    BasePopup::Hide([] {
        for (NotiCanOpenProgressChest* badge : World::Current().Scene().FindAll<NotiCanOpenProgressChest>())
            badge->CheckStat();
    });
}

}  // namespace game
