#pragma once

#include "units/creatures/ChapterOneUnitBase.h"

namespace game {

// The snapper, which bites one enemy at a time.
class Unit1C1 : public ChapterOneUnitBase {
public:
    Unit1C1() : ChapterOneUnitBase({.statRow = 11, .smaller = 0.1f, .larger = 0.1f}) {}

protected:
    using ChapterOneUnitBase::ChapterOneUnitBase;

private:
    void OnAttackStarted() override;
    void Strike() override { target->Hit(damage, *this, false, true, false); }
};

// The bramble, which lashes everyone in front of it.
class Unit2C1 : public ChapterOneUnitBase {
public:
    Unit2C1() : ChapterOneUnitBase({.statRow = 15, .smaller = 0.4f, .larger = 0.3f, .attackRate = 0.8f}) {}

private:
    void Strike() override;
};

// The gourd, which swallows an enemy whole, whatever its health, and is harmless until it has digested it.
// Its action clips are the bite, the chewing and the end of the meal. Template fields: "reloadAttackTime".
class Unit3C1 : public ChapterOneUnitBase {
public:
    Unit3C1() : ChapterOneUnitBase({.statRow = 13, .larger = 0.3f, .slowestIdle = 0.5f}) {}

    void Configure(const Config& fields) override;

private:
    bool IsBusy() const override { return ChapterOneUnitBase::IsBusy() || currentAnimation == Act::ATTACK; }
    void OnAttackStarted() override;
    void Strike() override;
    void OnAttackEnded() override;
    Routine Digest();

    float reloadAttackTime = 0;
    bool hasEaten_ = false;
};

}  // namespace game
