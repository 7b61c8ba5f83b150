/*
 * Plays whole boss battles with a bot in command of the player's side, at four story levels and
 * three difficulties, and expects a victory in which the boss has died. Soldier levels are raised
 * before the battle starts, and the army stands before the bot takes over.
 */
#include "playtest/bot/PlayerBot.h"
#include "units/BossArena.h"
#include "units/bosses/Boss.h"

namespace game {
namespace {

constexpr int kStrongLevel = 30;
constexpr int kSoldiersOfEachKind = 6;

class BossFight : public BossArena, public testing::WithParamInterface<std::tuple<int, std::string>> {};

TEST_P(BossFight, TheBotWinsItWithAStrongArmy) {
    const auto [storyLevel, mode] = GetParam();
    Start();
    for (const UnitType type : {SWORD, ARCHER, SPEAR}) CharacterData::Instance().GetData(type).SetLEVEL(kStrongLevel);
    Play(fmt::format("level {} {}", storyLevel, mode));
    for (int i = 0; i < kSoldiersOfEachKind; ++i) {
        for (const UnitType type : {SWORD, ARCHER, SPEAR}) Place(type, kPlayer, -10, static_cast<float>(i));
    }
    // Taken before the bot can end the battle; at(0) throws if no boss is in play.
    const Boss& boss = *InPlay<Boss>().at(0);

    EXPECT_EQ(PlayerBot(play).PlayBattle().result, GameResult::WIN);
    EXPECT_FALSE(boss.live);
}

INSTANTIATE_TEST_SUITE_P(Story, BossFight,
                         testing::Combine(testing::Values(5, 10, 15, 20), testing::Values("NORMAL", "HARD", "INSANE")),
                         [](const auto& test) {
                             // Gives names such as Level5NORMAL, as googletest wants names without
                             // spaces or punctuation.
                             return fmt::format("Level{}{}", std::get<0>(test.param), std::get<1>(test.param));
                         });

}  // namespace
}  // namespace game
