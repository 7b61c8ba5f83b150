#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "foundation/SingletonView.h"

namespace game {

// The first scene. It fills a bar for a fixed time, and then sends a player who knows the game home and a new one
// into the first battle that is still to be won.
class LoadingScreen : public SingletonView<LoadingScreen> {
public:
    void ShowVersion() const;
    void LoadToGameScene() const;

    void Configure(const Config& fields) override;
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void ShowProgress(float share) const;
    void LookAhead();
    Routine Route();

    std::vector<std::string> backgrounds;
    std::vector<std::string> rigsAhead;      // read while the bar fills, for the battle or home that follows
    std::vector<const Sprite*> battlefield;  // drawn ahead while the bar fills, for a new player's first battle
    float timeLoad = 0;
    std::string buildNumber;
    double startTime = 0;
    bool activeLoadScene = false;
    bool hasLookedAhead = false;
};

}  // namespace game
