/*
 * Turns a level's type string into the rules of its battle. A table gives the rules by exact name,
 * and the music is then chosen by a part of the name.
 */
#include "battle/flow/LevelKind.h"

#include <map>

#include "battle/levels/Level.h"

namespace game {

LevelKind LevelKind::Of(std::string_view levelType) {
    using enum GameResult;
    using enum Notice;
    // Fields that an entry leaves out keep the defaults of LevelKind, so kCombat differs from an
    // ordinary battle in its pile placement alone.
    static const std::map<std::string_view, LevelKind> kKinds{
        {LevelType::kSurvival1, {.atTimeOut = WIN, .notice = PeaceTime, .winFanfare = true}},
        {LevelType::kSurvival2,
         {.enemyHasBase = false, .wonByWaves = true, .atTimeOut = WIN, .notice = PeaceTime, .winFanfare = true}},
        {LevelType::kRushHour, {.atTimeOut = LOSE, .notice = LevelTime}},
        {LevelType::kRushHour2,
         {.enemyHasBase = false, .wonByWaves = true, .atTimeOut = LOSE, .notice = PeaceTime, .winFanfare = true}},
        {LevelType::kBoss,
         {.enemyHasBase = false, .enemyHasBarricades = false, .notice = LevelTime, .winFanfare = true}},
        {LevelType::kPvP, {.atTimeOut = TIE, .notice = MatchTime}},
        {LevelType::kCombat, {.pilesInMiddle = true}},
    };

    const auto known = kKinds.find(levelType);
    LevelKind kind = known == kKinds.end() ? LevelKind{} : known->second;
    // The music also decides IsAgainstTheClock, so a type that is missing from the table but
    // contains "Rush" or "Survival" still counts as a timed battle.
    if (levelType.find("Rush") != std::string_view::npos) {
        kind.music = MusicType::RushHour;
    } else if (levelType.find("Survival") != std::string_view::npos) {
        kind.music = MusicType::Survival;
    }
    return kind;
}

}  // namespace game
