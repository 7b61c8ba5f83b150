#pragma once

#include <string>
#include <string_view>

#include "battle/BattleTypes.h"
#include "engine/ui/View.h"
#include "foundation/Prelude.h"
#include "foundation/analytics/Vocabulary.h"

namespace game {

class UnitBase;

// What the step tutorials of the earlier battle screen share: their reports, their saved flags, and the ways in which
// they hold the battle between steps. Each stands on the node of its own layout, and begins by itself once the battle
// is under way.
class OlderTutorial : public View {
public:
    void OnStart() override;
    void OnUpdate() override;

protected:
    // The first step, once play has begun.
    virtual void Begin() = 0;

    static void BeginReport(TutorialName name);
    static void CompleteReport(TutorialName name);
    static void FireEvent(TutorialName name);
    static void SetFlag(std::string_view key, int value);

    static void PauseGame();
    static void ContinueGame();
    // Units stand still, or move again; the camera ignores the finger, or follows it again.
    static void FreezeUnits(bool frozen);
    static void BlockCamera(bool blocked);
    static void Freeze(bool frozen) {
        FreezeUnits(frozen);
        BlockCamera(frozen);
    }
    static void SetPlaying(bool playing);

    // The camera keeps to the first unit of that type in the player's ranks, unless it follows one already.
    void FollowFirst(UnitType type);
    static UnitBase* FirstInRanks(UnitType type);

    static void ShowHudPart(std::string_view name, bool shown);
    static void ShowOrderButton(GlobalOrder order, bool shown);
    static void SetOrderInteractable(GlobalOrder order, bool interactable);

    // Of the tutorial's own panels: the one named is shown and the others of `count` hidden.
    void ShowStep(int step, int count) const;

    // Opens the message board, which the lessons that talk to the player include as "boardObj".
    void ShowBoard(const char* title, const char* message) const;

private:
    Routine WaitForPlay();

    const UnitBase* followed_ = nullptr;
};

}  // namespace game
