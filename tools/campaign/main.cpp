/*
 * Reads the flags, plays the story on a new Playthrough and prints the battles through a callback,
 * then a summary. With --pvp above zero the same Campaign goes on to quick matches, which end in a
 * tally. An exception during play goes to stderr and makes the exit code a failure.
 */
#include <cstdlib>
#include <iostream>

#include "campaign/Campaign.h"
#include "playtest/Flags.h"

namespace game {
namespace {

void AddArmyFlag(CLI::App& command, BotOptions& bot) {
    const auto read = [&bot](const std::string& text) {
        const auto kind = ParseEnum<UnitType>(text);
        // MINER is refused although it is a kind of unit, because miners are trained beside the
        // chosen kind anyway.
        if (!kind || std::ranges::find(kTrainableTypes, *kind) == kTrainableTypes.end() || *kind == UnitType::MINER) {
            throw CLI::ValidationError("--army", "expected SWORD, ARCHER, SPEAR, MAGE or GIANT");
        }
        bot.army = kind;
    };
    command.add_option_function<std::string>("--army", read, "Trains only miners and this kind")->type_name("TYPE");
}

}  // namespace
}  // namespace game

int main(int argc, char** argv) {
    game::PlayOptions options;
    game::CampaignOptions campaign;
    bool json = false;
    int quickMatches = 0;

    CLI::App command("Plays the story from a new profile and prints a row a battle.");
    game::AddSeedFlag(command, options);
    command.add_flag("--json", json, "A JSON object a line");
    game::AddArmyFlag(command, campaign.bot);
    command.add_flag("--idle", campaign.bot.idle, "Opens every level and only dismisses what holds a battle");
    command.add_option("--battles", campaign.mostBattles, "Ends the run after so many battles")->type_name("N");
    command.add_option("--pvp", quickMatches, "Then plays so many quick matches from home")->type_name("N");
    // Returns from main on a bad flag or --help, so nothing is played then. Campaign takes its
    // options below, once the flags have filled them in.
    CLI11_PARSE(command, argc, argv);

    // The header is left out with --json, so that each line of the output parses as JSON.
    if (!json) std::cout << game::HeaderText() << std::endl;
    const auto print = [json](const game::BattleRow& row) {
        std::cout << (json ? game::ToJson(row).dump() : game::ToText(row)) << std::endl;
    };
    try {
        game::Playthrough play(options);
        game::Campaign bot(play, campaign, print);
        const auto rows = bot.Play();
        const auto summary = game::Summarise(rows, game::StoryLevelCount());
        // The "summary" key lets a reader of the lines tell this object from the battle rows;
        // "tally" does so below.
        std::cout << (json ? game::Json{{"summary", game::ToJson(summary)}}.dump() : game::ToText(summary))
                  << std::endl;
        if (quickMatches <= 0) return EXIT_SUCCESS;

        if (!json) std::cout << game::MatchHeaderText() << std::endl;
        const auto printMatch = [json](const game::MatchRow& row) {
            std::cout << (json ? game::ToJson(row).dump() : game::ToText(row)) << std::endl;
        };
        const auto tally = game::Tally(bot.PlayQuickMatches(quickMatches, printMatch));
        std::cout << (json ? game::Json{{"tally", game::ToJson(tally)}}.dump() : game::ToText(tally)) << std::endl;
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "campaign: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
