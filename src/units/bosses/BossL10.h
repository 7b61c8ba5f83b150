#pragma once

#include "units/bosses/Boss.h"

namespace game {

// The root of the blight. It never moves or strikes: it withers all who stand near, and summons its brood in waves, the
// next when most of the last are dead. Its death wins the battle.
class BossL10 : public Boss {
public:
    void Configure(const Config& fields) override;
    void OnUpdate() override {}
    void Spawn(const SpawnArgs& args) override;
    void Kill(UnitBase* source, bool knock, bool withDivinePunishment) override;
    void OnActionEvent(std::string_view event) override;

    // One of its creatures has died.
    void MyAllyDied();

private:
    struct SkillData {
        float auraDamageFraction;  // of each victim's full health, every second
        float auraRadius;
        float waveThreshold;  // the share of its brood below which the next wave may come
    };

    // A kind of creature, and the range that the size of its wave is drawn from.
    struct Ally {
        std::string creature;
        int min = 0;
        int max = 0;

        static Ally FromConfig(const Config& fields);
    };

    SkillData Skill() const;
    bool IsFighting() const;
    void Animate(Act act, Action onComplete) override;
    void Suffer(float blow, UnitBase& source) override { TakeBlow(blow, source); }  // skins have no hold on it

    void StartSummonMyWave(float delayTime);
    bool PossibleToSummonNewWave() const;
    Ally DrawAlly();
    Routine StartingSummonUnit();
    void SpawnBossAlly(const std::string& bossAlly);
    Routine WitheringEnemyUnitNearMe();

    std::string introAnimation;
    std::string skillAnimation;
    std::vector<Ally> allies;
    std::string call;    // the sound of the summoning
    std::string summon;  // and of each creature's arrival

    std::vector<Ally> unsummoned_;
    int totalWaves = 0;       // still to come after the first
    int waveUnitCounter = 0;  // creatures alive
    int waveUnitTotal = 0;    // the sum of the drawn wave sizes
    bool cannotSummonThisTime = false;
};

}  // namespace game
