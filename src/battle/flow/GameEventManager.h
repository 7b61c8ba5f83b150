/*
 * Carries the battle's turning points from whoever causes them to whoever listens. Each On method
 * raises the event of the same name and does nothing else, so the state of the battle is for the
 * caller to change.
 */
#pragma once

#include "foundation/Singleton.h"

namespace game {

// The battle's event hub.
class GameEventManager : public SingletonComponent<GameEventManager> {
public:
    Event<> EvtGamePrepareStart;
    Event<> EvtGameStart;
    Event<> EvtGamePause;
    Event<> EvtGameResume;
    Event<> EvtGameWin;
    Event<> EvtGameLose;
    Event<> EvtCallReinforce;  // the enemy's reinforcements are coming, and the player's army regroups

    // Goes through Existing(), which gives null when there is no hub.
    static bool Exist() { return Existing() != nullptr; }

    void OnGamePrepareStart() const { EvtGamePrepareStart.Raise(); }
    void OnGameStart() const { EvtGameStart.Raise(); }
    void OnGamePause() const { EvtGamePause.Raise(); }
    void OnGameResume() const { EvtGameResume.Raise(); }
    void OnGameWin() const { EvtGameWin.Raise(); }
    void OnGameLose() const { EvtGameLose.Raise(); }
    void OnCallReinforce() const { EvtCallReinforce.Raise(); }
};

}  // namespace game
