#pragma once

#include <string>
#include <vector>

#include "foundation/SingletonView.h"

namespace game {

class CollectReward;
struct GameReward;

// What every scene has above its own interface: the fade, toasts, the currency HUD, the reward overlay and the covers
// of the ads. A scene lists {"extends": "ui/EffectLayer"} among its children, and then opens under an opaque cover that
// its controller lifts with AnimIn.
class EffectUIManager : public SingletonView<EffectUIManager> {
public:
    Node* hUDManager = nullptr;         // gold, gems, shards and the settings button, along the top right edge
    Node* hubInPopupEndgame = nullptr;  // the wallet above the end-of-battle popup
    Node* blackMask = nullptr;
    Node* postNew = nullptr;
    Node* canvas = nullptr;  // the parent for things that fly over everything else
    bool isOpenShop = false;
    int actionBar = 0;

    // The fades take real time, and no tap gets through while one runs.
    void AnimIn(Action callback = {}, bool isAnim = false);
    void AnimOut(Action callback = {});

    // Fades out, then loads `scene`.
    void FadeToScene(std::string scene);

    // A toast, of a text that is already translated.
    void SpawnMess(std::string param);

    // Shows the rewards and credits them exactly once, even if the scene ends first.
    void CollectRewards(std::vector<GameReward> rewards);
    void CollectRewards(const GameReward& reward, Action onComplete = {});

    void ShowLoadingAd(Action callback);
    void ShowRemoveAd(Action onCancel);
    void OnCancelBoughtRemoveAd();
    void DisplayPopupRemoveAds(bool isShowing);

    void OnShopClick(float scrollValue);
    void OpenShop(float scrollValue);  // unless it is open already
    void ShowCoinInfomation();
    void ShowGemInfomation();
    void ShowShardInfomation();
    void UpdateShardDisplay(int curentValue, int newValue);

    void Configure(const Config& fields) override;
    void OnCreate() override;
    void OnStart() override;

private:
    void Fade(float alpha, float seconds, Action callback);
    Routine CoverWhileAdLoads(Action callback);
    void ShowShards(int count);

    CollectReward* collectReward = nullptr;
    Action cancelCallback;
    Task fade_;
    Task shardCount_;
};

}  // namespace game
