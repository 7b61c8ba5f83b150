#include "home/chest/PopupOpenChestLandscape.h"

#include <span>

#include "battle_ui/powerups/PowerupData.h"
#include "engine/anim/Skeleton.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Widget.h"
#include "foundation/analytics/Vocabulary.h"
#include "foundation/effects/EffectUIManager.h"
#include "foundation/player/PlayerData.h"
#include "foundation/util/FunctionCommon.h"
#include "home/chest/StarCount.h"
#include "online/account/FacebookLoginManager.h"
#include "online/ads/WatchVideo.h"

namespace game {
namespace {

constexpr char kFirstChestKey[] = "FIRST_TIME_OPEN_CHEST";
constexpr char kLastChestLevelKey[] = "LAST_CHEST_LEVEL";
constexpr int kBoosterSpriteOffset = 4;  // the label sprites of the power-ups follow those of gold and gems

// The chance of each prize out of a hundred: the common one below 60, the middle one below 90, the rare one above.
constexpr int kCommonBelow = 60;
constexpr int kMiddleBelow = 90;

struct Prizes {
    int common, middle, rare;
};
constexpr Prizes kGold{500, 1000, 2000};
constexpr Prizes kGems{10, 20, 50};

// One stage of a scale that overshoots and settles.
struct BounceStep {
    float scale;
    float seconds;
};

// The chest swells past its size and settles; the lose button, shown late, does the same more slowly.
constexpr std::array kChestBounce{BounceStep{1.2f, 0.4f}, BounceStep{0.9f, 0.15f}, BounceStep{1, 0.1f}};
constexpr std::array kLoseBounce{BounceStep{1.3f, 0.5f}, BounceStep{0.8f, 0.35f}, BounceStep{1, 0.2f}};

// Plays the stages one after the other in game time, for as long as `owner` lasts.
Routine Bounce(const Component* owner, Node* node, std::span<const BounceStep> steps) {
    for (const BounceStep& step : steps) co_await Tween(*owner, step.seconds).ScaleTo(*node, step.scale);
}

std::string RewardLabel(int index) {
    return fmt::format("tvRws{}", index);
}

int SpriteIndexOf(const GameReward& reward) {
    switch (reward.TYPE) {
        case REWARDTYPE::GOLD: return 0;
        case REWARDTYPE::GEM: return 1;
        default: return reward.ID1 + kBoosterSpriteOffset;
    }
}

int Pick(const std::vector<int>& ids) {
    return ids.empty() ? 0 : ids[RandomInt(0, static_cast<int>(ids.size()))];
}

}  // namespace

void PopupOpenChestLandscape::Configure(const Config& fields) {
    fields.Read("animIdle", animIdle);
    fields.Read("animOpen", animOpen);
}

void PopupOpenChestLandscape::OnCreate() {
    OnTap("buttonWatch", [this] { OnWatchClick(); });
    OnTap("buttonLose", [this] { OnLoseClick(); });
}

void PopupOpenChestLandscape::Show(Action onClaim) {
    onClaimAction = std::move(onClaim);
    Child("chestAnim").scale = Vec2{0};
    EffectUIManager::Instance().hUDManager->SetActive(true);
    RandomReward();
    BasePopup::Show([this] { StartRoutine(OpenChest()); });
}

void PopupOpenChestLandscape::RandomReward() {
    lstRand = {REWARDTYPE::GOLD, REWARDTYPE::GEM, REWARDTYPE::BOOSTER};
    Tolvu::Shuffle(lstRand);

    lstBooster0.clear();
    lstBooster1.clear();
    for (const Powerup& powerup : PowerupData::Instance().Powerups) {
        if (powerup.rank == 0) lstBooster0.push_back(powerup.id);
        if (powerup.rank == 1) lstBooster1.push_back(powerup.id);
    }

    // The first chest of all holds the best of everything.
    Settings& saved = The<Settings>();
    const bool first = !saved.HasKey(kFirstChestKey);
    RewardLst.clear();
    for (REWARDTYPE type : lstRand) {
        const int roll = RandomInt(0, 100);
        const int grade = first ? 2 : roll < kCommonBelow ? 0 : roll < kMiddleBelow ? 1 : 2;
        const auto prize = [grade](const Prizes& prizes) {
            return grade == 0 ? prizes.common : grade == 1 ? prizes.middle : prizes.rare;
        };
        if (type == REWARDTYPE::GOLD) RewardLst.push_back(GameReward::Gold(prize(kGold)));
        if (type == REWARDTYPE::GEM) RewardLst.push_back(GameReward::Gem(prize(kGems)));
        if (type == REWARDTYPE::BOOSTER) {
            const bool rare = grade == 2;
            RewardLst.emplace_back(REWARDTYPE::BOOSTER, Pick(rare ? lstBooster1 : lstBooster0), grade == 1 ? 2 : 1);
        }
    }
    saved.SetInt(kFirstChestKey, 1);
    FacebookLoginManager::Instance().SaveProgress(kFirstChestKey);
    SetTextReward();
}

void PopupOpenChestLandscape::SetTextReward() {
    for (int i = 0; i < std::ssize(RewardLst); ++i) {
        const GameReward& reward = RewardLst[i];
        SetText(RewardLabel(i), fmt::format("<sprite index={}> X{}", SpriteIndexOf(reward), reward.VALUE));
    }
}

// The chest's pop runs beside the wait, so it opens two seconds after the popup is up, however long the pop takes.
Routine PopupOpenChestLandscape::OpenChest() {
    Node& chest = Child("chestAnim");
    Skeleton& figure = chest.Get<Skeleton>();
    figure.Play(animIdle, {.mixSeconds = 0});
    StartRoutine(Bounce(this, &chest, kChestBounce));
    co_await Seconds(2);

    figure.Play(animOpen);
    co_await Seconds(0.7f);

    constexpr float kRiseSeconds = 1.5f;
    constexpr float kLabelStartScale = 0.1f;
    for (int i = 0; i < kRewards; ++i) {
        Node& label = Child(RewardLabel(i));
        Widget& widget = label.Get<Widget>();
        const Vec2 rest = Get<Widget>(fmt::format("trans{}", i)).CanvasPosition();
        widget.SetVisible(true);
        widget.SetCanvasPosition(chest.Get<Widget>().CanvasPosition());
        label.scale = Vec2{kLabelStartScale};
        const Vec2 way = label.position + (rest - widget.CanvasPosition());
        Tween(*this, kRiseSeconds).MoveTo(label, way).ScaleTo(label, 1).Then([this] {
            SetVisible("buttonWatch", true);
        });
    }
    co_await Seconds(2);

    Node& lose = Child("buttonLose");
    lose.scale = Vec2{0.1f};
    lose.SetActive(true);
    co_await Bounce(this, &lose, kLoseBounce);
}

void PopupOpenChestLandscape::OnWatchClick() {
    WatchVideo(*this, AdsLocation::OpenChest, [this] {
        StopSequences();  // the opening may still be on its way to the lose button
        SetVisible("buttonWatch", false);
        SetVisible("buttonLose", false);
        StartRoutine(Claim());
    });
}

// The ten stars are spent and the backend told so, whatever happens to the screen after.
Routine PopupOpenChestLandscape::Claim() {
    EffectUIManager::Instance().CollectRewards(RewardLst);
    StarCount::Add(-StarCount::kChestStars);
    Call(onClaimAction);
    co_await Seconds(kClaimCloseSeconds);
    Hide();
}

void PopupOpenChestLandscape::OnLoseClick() {
    The<Settings>().SetInt(kLastChestLevelKey, PlayerData::Instance().HighestLevel());
    Hide();
}

void PopupOpenChestLandscape::Hide() {
    EffectUIManager::Instance().hUDManager->SetActive(true);
    BasePopup::Hide({});
}

}  // namespace game
