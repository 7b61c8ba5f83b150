/*
 * Keeps birds crossing the sky: the spawner launches one, schedules the next, and each bird flies
 * until it has passed either end.
 */
#include "battle_ui/backdrop/Birds.h"

namespace game {
namespace {

constexpr float kBeyondSpawnPoint = 2;

Random& Dice() {
    return World::Current().cosmetic;
}

}  // namespace

void BirdSpawner::Configure(const Config& fields) {
    fields.Read("bird", bird);
    fields.Read("leftSpawnPos", leftSpawnPos);
    fields.Read("rightSpawnPos", rightSpawnPos);
}

void BirdSpawner::OnStart() {
    Delay(Dice().Float(2, 8), [this] { SpawnBird(); });
}

void BirdSpawner::SpawnBird() {
    // Int yields 0 to 9, so four birds in ten come from the left.
    const bool fromLeft = Dice().Int(0, 10) > 5;
    const Vec2 start = (fromLeft ? leftSpawnPos : rightSpawnPos) + Vec2{0, Dice().Float(-2, 2.5f)};
    Spawn<Bird>(bird, start, &GetNode()).Launch(fromLeft);
    Delay(Dice().Float(1, 5), [this] { SpawnBird(); });
}

void Bird::Configure(const Config& fields) {
    fields.Read("minS", minS);
    fields.Read("maxS", maxS);
}

void Bird::OnCreate() {
    speed = Dice().Float(minS, maxS);
    size_ = Dice().Float(0.5f, 1.2f);
}

void Bird::OnUpdate() {
    const auto* spawner = GetNode().FindAbove<BirdSpawner>();
    float& x = GetNode().position.x;
    x += isMovingRight ? speed : -speed;
    // The margin lies outside both spawn points, so a bird is not removed where it starts. One
    // without a spawner above it goes at once.
    if (!spawner || x > spawner->rightSpawnPos.x + kBeyondSpawnPoint ||
        x < spawner->leftSpawnPos.x - kBeyondSpawnPoint) {
        Despawn(GetNode());
    }
}

void Bird::Launch(bool towardsRight) {
    isMovingRight = towardsRight;
    // A negative x scale turns the left-facing picture to the right.
    GetNode().scale = {isMovingRight ? -size_ : size_, size_};
}

}  // namespace game
