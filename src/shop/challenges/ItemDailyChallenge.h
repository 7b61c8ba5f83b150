#pragma once

#include <array>
#include <string>

#include "engine/ui/View.h"
#include "foundation/PlayContext.h"
#include "foundation/Prelude.h"

namespace game {

enum class AdsLocation;

// One entry of the daily challenge list. Daily combat and daily survival may be played twice a day, and a third time
// after a video; the entries of the PvP modes are never limited.
class ItemDailyChallenge final : public View {
public:
    // The buttons of an entry, of which one is shown at a time.
    enum Button { kPlay, kVideo, kLock, kComingSoon };

    void Configure(const Config& fields) override;
    void OnCreate() override;

    PLAYER_STATUS Status() const { return status; }

    void SetInfo();
    void TurnOnButton(int index);
    void OnPlayClick();
    void OnPlayVideoClick();
    void OnComingSoonClick() {}
    void PlayDailySurvival() { StartBattle(); }
    void PlayDailyCombat() { StartBattle(); }

    // The play counter of a challenge's saved key; empty for the PvP modes.
    static std::string CounterKey(PLAYER_STATUS status);

    // Sets up a challenge battle and leaves for it. `counted` adds the play to the day's.
    static void StartChallenge(PLAYER_STATUS status, bool counted);

private:
    bool IsPvp() const;
    bool IsPlayOpen() const;
    int PlayUnlockLevel() const;  // the story level that opens the play button
    void OpenPvpMode() const;
    void StartBattle() const { StartChallenge(status, true); }
    void HandleVideoPlay() const;

    PLAYER_STATUS status = PLAYER_STATUS::NONE;
    std::string countStr;
    DateTime shownDay_;  // the day whose plays are shown
    std::array<const char*, 4> listButtons{"btnPlayObj", "btnPlayVideoObj", "btnLockObj", "btnComingSoonObj"};
};

}  // namespace game
