#include "shop/tasks/PopupDailyAchiments.h"

#include <algorithm>

#include "engine/core/Calendar.h"
#include "engine/ui/widgets/ScrollView.h"
#include "foundation/language/GameLanguage.h"
#include "foundation/player/PlayerData.h"
#include "foundation/util/Durations.h"
#include "foundation/widgets/Countdown.h"
#include "home/older/map/SelecLevelManager.h"
#include "shop/tasks/AchievementManager.h"
#include "shop/tasks/Mission.h"

namespace game {
namespace {

constexpr char kRowLayout[] = "shop/Mission";

// Claimable rows lead and claimed rows trail; otherwise the definitions' order holds.
int RankOf(ACHIEVEMENTSTATUS status) {
    switch (status) {
        case ACHIEVEMENTSTATUS::CANRECEIVE: return 0;
        case ACHIEVEMENTSTATUS::PROCESS: return 1;
        case ACHIEVEMENTSTATUS::RECEIVED: return 2;
    }
    return 1;
}

// The second chapter's task is a surprise until the first chapter is done.
bool IsListed(ACHIEVEMENTTYPE type) {
    return type != ACHIEVEMENTTYPE::ACHIEVEMENT_complete_chapter_2 ||
           AchievementManager::Instance().HasRecord(ACHIEVEMENTTYPE::ACHIEVEMENT_complete_chapter_1);
}

}  // namespace

void PopupDailyAchiments::OnCreate() {
    OnToggle("dailyAchievementsImage", [this](bool /*on*/) { DailyButton(); });
    OnToggle("achievementsImage", [this](bool /*on*/) { MissionButton(); });
}

void PopupDailyAchiments::Show() {
    if (IsShowed()) return;
    PlayerData::Instance().Check7day();  // opened on a new day, it shows the new day's tasks
    Init();
    ShowPage(true);
    RunRenewalCountdown();
    // The lists hold still while the popup grows, so that a drag does not fling them.
    SetScrolling(false);
    BasePopup::Show([this] { SetScrolling(true); });
}

void PopupDailyAchiments::Init() {
    ClearRows("dailyRect");
    ClearRows("achievementRect");
    std::vector<const Achievement*> listed;
    for (const Achievement& definition : AchievementManager::Instance().Definitions()) {
        if (IsListed(definition.type)) listed.push_back(&definition);
    }
    const AchievementManager& tasks = AchievementManager::Instance();
    std::ranges::stable_sort(listed, {}, [&](const Achievement* definition) {
        return RankOf(tasks.GetAchievementData(definition->type).status);
    });
    for (const Achievement* definition : listed) {
        const char* list = IsDaily(definition->type) ? "dailyRect" : "achievementRect";
        AddRow<Mission>(list, kRowLayout).Init(*definition);
    }
}

void PopupDailyAchiments::DailyButton() {
    ShowPage(true);
}

void PopupDailyAchiments::MissionButton() {
    ShowPage(false);
}

// The older level map froze as the popup opened over it.
void PopupDailyAchiments::Hide() {
    BasePopup::Hide(SelecLevelManager::ReleaseIfOpen);
}

void PopupDailyAchiments::ShowPage(bool isDaily) {
    SetVisible("dailyAchievements", isDaily);
    SetVisible("achievements", !isDaily);
    SetOn("dailyAchievementsImage", isDaily);
    SetOn("achievementsImage", !isDaily);
    SetKey("title", isDaily ? "popup_tasks_daily" : "popup_tasks_achievements");
    SetVisible("renewalRow", isDaily);
    Get<ScrollView>(isDaily ? "dailyRect" : "achievementRect").SetPosition(0);
}

void PopupDailyAchiments::SetScrolling(bool scrolls) {
    for (const char* list : {"dailyRect", "achievementRect"}) Get<ScrollView>(list).scrolls = scrolls;
}

// The daily page says when its tasks start again; at midnight they do, in front of the player.
void PopupDailyAchiments::RunRenewalCountdown() {
    const auto wording = [](std::chrono::seconds left) { return Localize("popup_tasks_renew", FormatHours(left)); };
    Countdown::Run(Child("renewal"), Countdown::UntilEndOfToday(), wording, [this] {
        PlayerData::Instance().Check7day();
        Init();
        RunRenewalCountdown();
    });
}

}  // namespace game
