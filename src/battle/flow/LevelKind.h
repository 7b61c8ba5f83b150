#pragma once

#include <string_view>

#include "battle/BattleTypes.h"
#include "foundation/sound/SoundManager.h"

namespace game {

// The rules that go with a level's `levelType`. The defaults are those of an ordinary battle.
struct LevelKind {
    // What the timer notice counts down when play starts.
    enum class Notice { None, PeaceTime, LevelTime, MatchTime };

    bool enemyHasBase = true;  // a statue, miners and gold piles
    bool enemyHasBarricades = true;
    bool pilesInMiddle = false;
    bool wonByWaves = false;  // the battle is won when the last wave is beaten
    GameResult atTimeOut = GameResult::NONE;
    Notice notice = Notice::None;
    bool winFanfare = false;
    MusicType music = MusicType::Combat;

    static LevelKind Of(std::string_view levelType);

    // Survival and rush hour, whose clock is shown throughout and can be extended.
    bool IsAgainstTheClock() const { return music != MusicType::Combat; }
};

}  // namespace game
