#pragma once

#include <string>

#include "battle/field/ObjectBase.h"

namespace game {

// A pooled effect on the field that plays one animation and then goes back. None of them loops, whatever `loop` says.
class SkeletalVFX : public ObjectBase {
public:
    void Configure(const Config& fields) override;

    void PlayVFX(std::string_view anim, bool loop = false, Action onComplete = {}, int priority = 0);

    // The template's own `vfxAnimation`, if it has one.
    void PlayVFX(bool loop, Action onComplete, int priority);

    void PlayVFXPOAll() { PlayVFX("PowerUps_43_All"); }
    void PlayVFXPODivinePunishment() { PlayVFX("PowerUps_Divine_Punishment"); }
    void PlayVFXPOFreeze() { PlayVFX("PowerUps_Freeze_Time"); }
    void PlayVFXPOHealAll() { PlayVFX("PowerUps_Heal_All"); }
    void PlayVFXPOStorm() { PlayVFX("PowerUps_Lighting_Storm"); }
    void PlayVFXPOHeal() { PlayVFX("PowerUps_Minor_Heal"); }
    void PlayVFXMine(float param);  // after that many seconds
    void SuportSetDelayAnimMiner() { PlayVFX("Quorrel_13_Miner"); }
    void PlayVFXArcTrail() { PlayVFX("Quorrel_20_01_Archer"); }
    void PlayVFXArcBlowUp() { PlayVFX("Quorrel_20_02_Archer"); }
    void PlayVFXMageSpawnMinion() { PlayVFX("Quorrel_27_Mage"); }
    void PlayVFXMageBlast() { PlayVFX("Quorrel_28_Mage"); }
    void PlayVFXGiantSlam() { PlayVFX("Quorrel_11_Giant"); }
    void PlayVFXStatueBlowUp() { PlayVFX("Quorrel_42_Tuong"); }
    void PlayVFXStatueBurning() { PlayVFX("Quorrel_42_Tuong_loop"); }

private:
    std::string vfxAnimation;
};

}  // namespace game
