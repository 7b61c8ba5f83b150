#pragma once

#include <string>

#include "foundation/Singleton.h"

namespace game {

// Sends birds across the sky, from either end of the field, for as long as the battle lasts.
class BirdSpawner : public SingletonComponent<BirdSpawner> {
public:
    Vec2 leftSpawnPos{0};
    Vec2 rightSpawnPos{0};

    void Configure(const Config& fields) override;
    void OnStart() override;
    void SpawnBird();

private:
    std::string bird;
};

// A pooled bird. It is drawn facing left, and flies on during a pause.
class Bird : public Component {
public:
    void Configure(const Config& fields) override;
    void OnCreate() override;
    void OnUpdate() override;

    void Launch(bool towardsRight);

private:
    bool isMovingRight = false;
    float speed = 0;  // units a frame
    float minS = 0;
    float maxS = 0;
    float size_ = 1;
};

}  // namespace game
