#include "home/chapters/ChapterManager.h"

#include <algorithm>

#include "battle/stats/BossData.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widget.h"
#include "foundation/Const.h"
#include "foundation/GlobalSetting.h"
#include "foundation/analytics/GlobalEventManager.h"
#include "foundation/effects/EffectUIManager.h"
#include "foundation/language/GameLanguage.h"
#include "foundation/player/PlayerData.h"
#include "foundation/sound/SoundManager.h"
#include "home/EndlessEntry.h"
#include "home/chapters/MapMarks.h"
#include "home/story/ChapterData.h"
#include "online/ads/AdsManager.h"
#include "shop/offers/LimitedOfferSchedule.h"

namespace game {
namespace {

// The size of a chapter's painting. The levels stand within its middle 1440 pixels, which every window shows, and
// are centred a little to the left of the painting's middle.
constexpr Vec2 kPageSize{2520, 1080};
constexpr float kLevelsLeftOfMiddle = 55;

}  // namespace

void ChapterManager::OnCreate() {
    for (const auto& page : Child("chapters").Children()) chapters.push_back(page.get());
    OnTap("btnBack", [this] { ChangeToSceneHome(); });
    OnTap("btnPrevious", [this] { MoveBy(-1); });
    OnTap("btnNext", [this] { MoveBy(+1); });
    OnTap("btnCampaign", [this] { OnCampaignClick(); });
}

void ChapterManager::OnStart() {
    GlobalSetting::Instance().SetSCREEN(GAMESCREEN::CHAPTER);
    SoundManager::Instance().PlayHomeMusic(MusicType::Home);
    BossData::Instance().Clear();
    EffectUIManager& effects = EffectUIManager::Instance();
    effects.hUDManager->SetActive(true);
    SetText("campaignText", Localize("campaign_title", PlayerData::Instance().HighestEndlessLevel() + 1));

    // After the last level the record opens a chapter that has no page yet, so the last page stands for it.
    ChapterData& story = ChapterData::Instance();
    chapterIndexPosition = std::clamp(story.currentChapterIndex, 0, PageCount() - 1);
    story.currentChapterIndex = chapterIndexPosition;
    UpdateChapterDisplay();

    AdsManager::Instance().ShowBanner(false);
    effects.AnimIn();
    Get<LimitedOfferSchedule>("offers").Open();
    FitPagesToScreen();
}

void ChapterManager::OnLateUpdate() {
    FitPagesToScreen();
}

void ChapterManager::MoveBy(int value) {
    chapterIndexPosition = std::clamp(chapterIndexPosition + value, 0, PageCount() - 1);
    ChapterData::Instance().currentChapterIndex = chapterIndexPosition;
    UpdateChapterDisplay();
}

void ChapterManager::UpdateChapterDisplay() const {
    Get<ChapterPosition>("position").SelectChapter(chapterIndexPosition);
    for (int i = 0; i < PageCount(); ++i) chapters[i]->SetActive(i == chapterIndexPosition);
    SetVisible("btnPrevious", chapterIndexPosition > 0);
    SetVisible("btnNext", chapterIndexPosition < PageCount() - 1);
    SetText("chapterTitle", Localize("txt_chapter", chapterIndexPosition + 1));
}

// A painting covers the whole window, however wide or tall, and its levels grow and shrink with it. Where the window
// cuts its sides off, the levels are brought to the middle.
void ChapterManager::FitPagesToScreen() const {
    const Vec2 canvas = CanvasSize();
    const float scale = std::max(canvas.x / kPageSize.x, canvas.y / kPageSize.y);
    const float spare = (kPageSize.x * scale - canvas.x) / 2;
    const float shift = std::min(kLevelsLeftOfMiddle * scale, spare);
    for (Node* page : chapters) {
        page->scale = Vec2{scale};
        page->position.x = shift;
    }
}

void ChapterManager::ChangeToSceneHome() const {
    SoundManager::Instance().SwitchSceneSFX();
    EffectUIManager::Instance().FadeToScene(Const::SCENE_HOME);
}

void ChapterManager::OnCampaignClick() const {
    GlobalEventManager::Instance().OnClickTracking("campaign");
    EnterEndless();
}

}  // namespace game
