#include "shop/news/PopupNews.h"

#include "battle_ui/powerups/PowerupData.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Widgets.h"
#include "foundation/AppConfig.h"
#include "foundation/effects/EffectUIManager.h"
#include "home/hub/HomeManager.h"
#include "online/account/FacebookLoginManager.h"

namespace game {
namespace {

constexpr char kGoldSprite[] = "rewards/gold_3";
constexpr char kGemSprite[] = "rewards/gem_3";

}  // namespace

void NewsItemReward::SetInfo(const GameReward& reward) {
    switch (reward.TYPE) {
        case REWARDTYPE::GOLD: SetSprite("imgIcon", kGoldSprite); break;
        case REWARDTYPE::GEM: SetSprite("imgIcon", kGemSprite); break;
        case REWARDTYPE::BOOSTER:
            // A booster this version does not know keeps the cell's own picture.
            if (const std::string picture = PowerupData::GetThumbnail(reward.ID1); !picture.empty()) {
                SetSprite("imgIcon", picture);
            }
            break;
        default: break;  // the cell keeps its own picture
    }
    SetText("tvValue", reward.VALUE);
}

void PopupNews::OnCreate() {
    for (int cell = 0; cell < kCells; ++cell) {
        listRewardItems.push_back(&AddRow<NewsItemReward>("listRewardItems", "shop/news/NewsItemReward"));
        listRewardItems.back()->GetNode().name = fmt::format("newsReward{}", cell);
    }
    OnTap("btnClose", [this] { Close(); });
    OnTap("btnCollect", [this] { Close(); });
}

void PopupNews::Show() {
    ScrollView& scroll = Get<ScrollView>("scroll");
    scroll.scrolls = false;
    const AppConfig& config = AppConfig::Instance();
    listRewards = config.listNewsRewards;
    // The cells show what fits; every reward is granted all the same.
    for (int cell = 0; cell < std::ssize(listRewardItems); ++cell) {
        const bool shown = cell < std::ssize(listRewards);
        listRewardItems[cell]->GetNode().SetActive(shown);
        if (shown) listRewardItems[cell]->SetInfo(listRewards[cell]);
    }
    SetVisible("listRewardItems", !listRewards.empty());
    SetText("tvContent", config.newsContent);
    BasePopup::Show([this] {
        EffectUIManager::Instance().hUDManager->SetActive(true);
        Get<ScrollView>("scroll").scrolls = true;
    });
}

void PopupNews::Close() {
    if (closed_) return;
    closed_ = true;
    // The rewards and the record that this news was read go together, so that neither is had without the other.
    AppConfig& config = AppConfig::Instance();
    Settings& saved = The<Settings>();
    EffectUIManager::Instance().CollectRewards(listRewards);
    if (!config.newsID.empty()) {
        saved.SetInt(config.newsID, 1);
        FacebookLoginManager::Instance().SaveProgress(config.newsID);
    }
    config.hasNews = false;
    saved.SetInt(WHATS_NEW, 1);
    Hide([] {
        if (HomeManager* home = HomeManager::Existing()) home->CheckNews();
    });
}

}  // namespace game
