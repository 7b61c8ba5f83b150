/*
 * Builds the bots that serve as PvP opponents and keeps the state of the match or tournament in
 * play. A bot starts from the player's own levels, shifted at random, and its talents follow from
 * the shifted levels. The current level and opponent sit in shared fields that the confirm popup
 * and the battle's loading read, and the clear methods drop them. A tournament is saved as one
 * record, which OnCreate reads back and TournamentMisfit checks before any field changes.
 */
#include "online/pvp/PvpLevelData.h"

#include <algorithm>
#include <numeric>

#include <nlohmann/json.hpp>

#include "battle/stats/Character.h"
#include "engine/storage/Settings.h"
#include "foundation/data/DataManager.h"
#include "foundation/player/PowerScore.h"
#include "foundation/saving/Saved.h"
#include "foundation/util/FunctionCommon.h"
#include "progression/statues/SkinStatueManager.h"
#include "progression/talents/TalentGSheet.h"
#include "progression/upgrades/UnitUpgrade.h"

namespace game {
namespace {

constexpr int kTournamentBots = 7;
constexpr int kFirstRoundWinners = 4;  // the player and the winners of the three other pairs
constexpr int kLevelsPerTalent = 5;
constexpr SavedJson kSavedTournament{"TOURNAMENT"};

std::string ConquerKey(int cardId) {
    return fmt::format("conquer_player_{0}", cardId);
}

// The shift goes both ways and the result stops at 0: a level of 2 with a spread of 5 may reach
// -3, which becomes 0.
int LevelNear(int level, int spread) {
    return std::max(0, level + RandomInt(-spread, spread + 1));
}

// Up to a full set of different talents, out of those that the stored level has opened.
std::vector<TalentData> DrawTalents(UnitType type, int level) {
    // One talent is open from the start and another with each five levels, counted from 1 while
    // the stored level counts from 0: stored 0 gives one candidate, 4 gives two and 9 gives three,
    // up to the size of the group.
    std::vector<int> candidates(std::clamp((level + 1) / kLevelsPerTalent + 1, 0, TalentGSheet::kTalentsPerGroup));
    std::iota(candidates.begin(), candidates.end(), 0);

    std::vector<TalentData> talents;
    for (int slot = 0; slot < kTalentSlots && !candidates.empty(); ++slot) {
        const int index = FunctionCommon::Random(candidates);
        // Removes the drawn value, not a position, so no index comes up twice.
        std::erase(candidates, index);
        const TalentData* talent = DataManager::Instance().talentDatabyIndexType(type, index);
        // An index without a talent still uses up its slot, so the set may come out smaller.
        if (talent) talents.push_back(*talent);
    }
    return talents;
}

// How a kept tournament stands, as far as its parts must agree.
struct TournamentStanding {
    int round;  // the rounds played to their end
    bool roundStarted;
    bool enrolled;
    bool won;
    bool lost;
    std::ptrdiff_t bots;
};

// The player holds first-round place 0, and the winner of each other pair (2, 3), (4, 5) and (6, 7) follows in turn.
bool IsFirstRoundDrawn(const std::vector<int>& winners) {
    // The size is tested first, which keeps the indexing here and below within the list. {0, 3, 4,
    // 7} passes; {0, 2, 5, 5} fails, since the last pair can only give 6 or 7.
    if (std::ssize(winners) != kFirstRoundWinners || winners[0] != 0) return false;
    for (int pair = 1; pair < kFirstRoundWinners; ++pair) {
        if (winners[pair] != 2 * pair && winners[pair] != 2 * pair + 1) return false;
    }
    return true;
}

// What keeps a saved tournament from being played on, or nothing. Every kept record was enrolled; one that was
// decided lost a round it played or won the final, and one that runs has its bracket whole and a round to play.
const char* TournamentMisfit(const TournamentStanding& kept, const std::vector<int>& winners) {
    if (!kept.enrolled) return "kept without an enrolment";
    if (kept.won && kept.lost) return "both won and lost";
    // A decided tournament is judged by its round alone and returns here; the bots and the bracket
    // matter only while there is still a round to play.
    if (kept.won || kept.lost) {
        if (kept.roundStarted) return "decided while a round was being played";
        if (kept.won && kept.round != PvpLevelData::kTournamentRounds) return "won before the final";
        if (kept.lost && (kept.round < 1 || kept.round > PvpLevelData::kTournamentRounds)) {
            return "lost outside the rounds";
        }
        return nullptr;
    }
    if (kept.round < 0 || kept.round >= PvpLevelData::kTournamentRounds) return "no round left to play";
    if (kept.bots != kTournamentBots) return "not seven opponents";
    if (!IsFirstRoundDrawn(winners)) return "first-round winners that the bracket cannot hold";
    return nullptr;
}

}  // namespace

void PvpLevelData::Configure(const Config& fields) {
    fields.Read("pvpAvatarData", pvpAvatarData);
    fields.Read("pvpSkinData", pvpSkinData);
    fields.Read("pvpStatueSkinData", pvpStatueSkinData);
    fields.Read("opponentUnitLevelRatio", opponentUnitLevelRatio);
    fields.Read("opponentStatueLevelRatio", opponentStatueLevelRatio);
    fields.Read("conquerWinRewardsList", conquerWinRewardsList);
    fields.Read("conquerLoseRewardsList", conquerLoseRewardsList);
    fields.Read("tournamentWinRewardsList", tournamentWinRewardsList);
}

void PvpLevelData::OnCreate() {
    nameData.Load();
    LoadTournament();
}

PvpLevelData::Opponent PvpLevelData::CreateAnOpponent() const {
    const UnitUpgrade& upgrades = UnitUpgrade::Instance();
    auto bot = std::make_shared<Player>();

    bot->unitConquerLevelDictionary = upgrades.GetPlayerUnitLevel();
    for (const UnitType type : kTrainableTypes) {
        // Indexing adds a type that the player's levels lack, at level 0, so each trainable type
        // ends up with a level.
        int& level = bot->unitConquerLevelDictionary[type];
        level = LevelNear(level, opponentUnitLevelRatio);
    }
    bot->stastueConquerLevel = LevelNear(upgrades.StatueLevels(), opponentStatueLevelRatio);
    bot->Name = nameData.GetRandomName();
    for (const UnitType type : kTrainableTypes) {
        // The table is read by position: entry 0 dresses the miner and entry 1 every other type.
        // With fewer than two entries, at() throws.
        bot->unitConquerSkinDictionary[type] = pvpSkinData.at(type == UnitType::MINER ? 0 : 1).RandomSkin();
    }
    // Has to follow the level shift, as the levels decide which talents are open.
    bot->unitConquerTalentDictionary = GetRandomTalentForOpponentUnit(bot->unitConquerLevelDictionary);
    bot->avatar = RandomInt(0, static_cast<int>(pvpAvatarData.size()));

    const auto& statues = SkinStatueManager::Instance().GetAllSkinStatue();
    const int statue = FunctionCommon::LoadRandomByWeight(pvpStatueSkinData);
    // The draw yields a position in the weight table, which may be longer than the list of
    // statues; a position past the list leaves the bot's statue skin at its default.
    if (statue < std::ssize(statues)) bot->skinStatue = statues[statue]->ID;
    return bot;
}

PvpLevelData::Talents PvpLevelData::GetRandomTalentForOpponentUnit(const std::map<UnitType, int>& levels) {
    Talents talents;
    const auto draw = [&](UnitType type) {
        // A type with no level counts as 0, which still opens one candidate.
        talents[type] = DrawTalents(type, levels.contains(type) ? ClampStoredLevel(levels.at(type)) : 0);
    };
    draw(UnitType::GOAL);
    std::ranges::for_each(kTrainableTypes, draw);
    return talents;
}

void PvpLevelData::CreateTournamentPlayer() {
    // Existing entries are replaced too, so each call gives a wholly new set of seven bots.
    tournamentOpponentList.resize(kTournamentBots);
    std::ranges::generate(tournamentOpponentList, [this] { return CreateAnOpponent(); });
    isInTournament = true;
}

void PvpLevelData::SaveConquerOpponent(int cardId, Player opponent) {
    // The opponent is passed by value, so the statue skin is cleared only in the saved copy and
    // the one in play keeps its own.
    opponent.skinStatue = 0;
    SavedJson{ConquerKey(cardId)}.Save(opponent.ToJson());
}

PvpLevelData::Opponent PvpLevelData::LoadConquerOpponent(int cardId) {
    auto stored = SavedJson{ConquerKey(cardId)}.Load<Player>();
    if (!stored) return nullptr;
    // Talents are drawn anew on each load, so the same card may show other talents next time,
    // always within what its saved levels open.
    stored->unitConquerTalentDictionary = GetRandomTalentForOpponentUnit(stored->unitConquerLevelDictionary);
    return std::make_shared<Player>(std::move(*stored));
}

void PvpLevelData::SetDefeatedCurrentOpponent() {
    if (!pvpOpponentData) return;
    pvpOpponentData->isDefeated = true;
    // The id is taken and reset in one step: with 12, the record goes under "conquer_player_12"
    // and opponentId is left at 0.
    SaveConquerOpponent(std::exchange(opponentId, 0), *pvpOpponentData);
}

int PvpLevelData::GetPowerScore(const Player& player) {
    return PowerScore([&player](const Character& row) {
        return Strength{row.PVPHP(player), row.PVPDAMAGE(player), row.PVPRECEIVEDDAMAGE(player)};
    });
}

SkinStatueBase* PvpLevelData::GetOpponentSkinStatueBase() const {
    // With no current opponent, the statue skin with ID 0 is asked for.
    return &SkinStatueManager::Instance().GetSkinStatueByID(pvpOpponentData ? pvpOpponentData->skinStatue : 0);
}

const std::string& PvpLevelData::AvatarOf(const Player& player) const {
    // An index outside the list, as an older save may hold, falls back to the first avatar. The
    // list must not be empty, or at() throws.
    return pvpAvatarData.at(player.avatar >= 0 && player.avatar < std::ssize(pvpAvatarData) ? player.avatar : 0);
}

void PvpLevelData::ClearConquerTracking() {
    pvpLevelData.reset();
    pvpOpponentData.reset();
}

void PvpLevelData::ClearTournamentTracking() {
    ClearConquerTracking();
    isInTournament = isWinning = isLosing = false;
    currentRound = 0;
    tournamentOpponentList.clear();
    playerWinIn1stRound.clear();
    pvpGameRewardsList.clear();
    // The saved record goes along with the fields; otherwise the next LoadTournament would bring
    // the finished tournament back.
    The<Settings>().DeleteKey(kSavedTournament.key);
}

// The flag says how to read currentRound: when it is set, the number already counts the round
// being played, and LoadTournament takes one off so that an interrupted round is played again.
void PvpLevelData::SaveTournament(bool roundStarted) const {
    Json bots = Json::array();
    for (const Opponent& bot : tournamentOpponentList) bots.push_back(bot->ToJson(true));
    kSavedTournament.Save({{"currentRound", currentRound},
                           {"roundStarted", roundStarted},
                           {"isInTournament", isInTournament},
                           {"isWinning", isWinning},
                           {"isLosing", isLosing},
                           {"playerWinIn1stRound", playerWinIn1stRound},
                           {"tournamentOpponentList", std::move(bots)}});
}

// Read whole before any of it is taken, so that a damaged record leaves no tournament rather than half of one.
void PvpLevelData::LoadTournament() {
    const bool read = kSavedTournament.Read([this](const Config& saved) {
        std::vector<Opponent> bots;
        for (const Config& bot : saved["tournamentOpponentList"].Items()) {
            bots.push_back(std::make_shared<Player>(Player::FromConfig(bot)));
        }
        const bool roundStarted = saved.Get<bool>("roundStarted");
        // The kept round is the one to play, or the one after it while that is played: 0 to one past the final.
        const int keptRound = saved.Get<int>("currentRound");
        // Checked before the subtraction, so a wild number cannot overflow it. A kept 2 with a
        // started round becomes 1; a kept 0 with a started round becomes -1, which
        // TournamentMisfit turns down.
        if (keptRound < 0 || keptRound > kTournamentRounds + 1) {
            throw ResourceError(kSavedTournament.key, fmt::format("a round, {}, beyond the bracket", keptRound));
        }
        const int round = keptRound - (roundStarted ? 1 : 0);
        auto winners = saved.Get<std::vector<int>>("playerWinIn1stRound");
        const bool enrolled = saved.Get<bool>("isInTournament");
        const bool won = saved.Get<bool>("isWinning");
        const bool lost = saved.Get<bool>("isLosing");
        if (const char* misfit =
                TournamentMisfit({round, roundStarted, enrolled, won, lost, std::ssize(bots)}, winners)) {
            throw ResourceError(kSavedTournament.key, misfit);
        }
        // Whatever can throw is behind this point. What follows are plain assignments and moves,
        // so the fields change together or not at all.
        currentRound = round;
        isInTournament = enrolled;
        isWinning = won;
        isLosing = lost;
        playerWinIn1stRound = std::move(winners);
        tournamentOpponentList = std::move(bots);
    });
    // What cannot be read would stop every later opening in the same way, so it goes.
    if (!read) The<Settings>().DeleteKey(kSavedTournament.key);
}

}  // namespace game
