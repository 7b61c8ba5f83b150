// How a row of a level table becomes a Level.

#include <array>

#include "battle/levels/Level.h"
#include "foundation/data/Table.h"

namespace game {
namespace {

// What the numbers after an entry's type digit mean.
enum class EntryForm {
    Plain,     // type_level or type_amount_level
    Override,  // type_amount or type_level_amount
};

// "0" to "5" are the trainable types; anything else is no unit.
UnitType TypeOfDigit(std::string_view digit) {
    // The size is tested first, so an empty piece is never indexed. "3" gives kTrainableTypes[3],
    // while "12" and "x" give GOAL.
    const bool isUnit = digit.size() == 1 && digit[0] >= '0' && digit[0] - '0' < std::ssize(kTrainableTypes);
    return isUnit ? kTrainableTypes[digit[0] - '0'] : UnitType::GOAL;
}

// Pieces that name no unit are dropped without an error, and an endless level drops the miner too.
// Order and duplicates stay as the row has them.
std::vector<UnitType> ReadPlayerUnits(const Row& row, bool isEndless) {
    std::vector<UnitType> types;
    for (const std::string& digit : Split(row.Text("player_allow"), ',')) {
        const UnitType type = TypeOfDigit(digit);
        if (type != UnitType::GOAL && !(isEndless && type == UnitType::MINER)) types.push_back(type);
    }
    return types;
}

// Unlike the player's list, this one keeps an entry whose type is unknown, with GOAL as its type.
std::vector<ReinforceUnit> ReadEntries(const Row& row, std::string_view column, EntryForm form) {
    const std::string& text = row.Text(column);
    if (text.empty() || text == "empty") return {};

    std::vector<ReinforceUnit> entries;
    for (const std::string& part : Split(text, ',')) {
        const std::vector<std::string> fields = Split(part, '_');
        ReinforceUnit entry{TypeOfDigit(fields[0])};
        // These are references into `entry`, so one parser fills both forms. "2_5_3" gives amount
        // 5 and level 3 when Plain, but level 5 and amount 3 when Override.
        int& last = form == EntryForm::Plain ? entry.level : entry.amount;
        int& middle = form == EntryForm::Plain ? entry.amount : entry.level;
        // With two fields only the last number is set and the other stays 0: "2_5" is level 5 when
        // Plain, amount 5 when Override. With any other count but three, both stay 0.
        if (fields.size() == 2 || fields.size() == 3) last = row.IntIn(column, fields.back());
        if (fields.size() == 3) middle = row.IntIn(column, fields[1]);
        entries.push_back(entry);
    }
    return entries;
}

RewardList ReadRewards(const Row& row, std::string_view column) {
    const auto rewards = ParseRewards(row.Text(column));
    // Fail has to throw here, because the next line reads the optional without another test.
    if (!rewards) row.Fail(column, "a reward has a bad number");
    return *rewards;
}

// "2_3" is the skin "Spearman3".
std::string ReadStatue(const Row& row) {
    constexpr std::array kKinds{"Swordman", "Archer", "Spearman", "Mage", "Giant", "Miniboss", "Boss"};
    constexpr int kGrandStatueKind = 999;

    const std::vector<std::string> parts = Split(row.Text("enemy_statue"), '_');
    // A missing part fails the row, but a part that is no number is read as 0, so "x_y" becomes
    // "Swordman0".
    if (parts.size() < 2) row.Fail("enemy_statue", "expected a kind and a variant, such as 2_3");
    const int kind = ParseInt(parts[0]).value_or(0);
    // This has to come before the range check below, which would turn 999 into kind 0. The variant
    // is ignored for this statue.
    if (kind == kGrandStatueKind) return Level::kGrandStatue;
    return kKinds[kind >= 0 && kind < std::ssize(kKinds) ? kind : 0] + std::to_string(ParseInt(parts[1]).value_or(0));
}

// Two of the four numbers of "ai_config".
std::vector<float> ReadThresholds(const Row& row, std::size_t first) {
    // `first` is 0 for the attack pair and 2 for the retreat pair. From "0.2_0_0.15_0.1" they take
    // 0.2 and 0, then 0.15 and 0.1. The size check keeps both reads within the four parts.
    const std::vector<std::string> parts = Split(row.Text("ai_config"), '_');
    if (parts.size() < 4) row.Fail("ai_config", "expected four numbers");
    return {row.FloatIn("ai_config", parts[first]), row.FloatIn("ai_config", parts[first + 1])};
}

std::vector<UnitSkin> ReadSkins(std::string_view text) {
    std::vector<UnitSkin> skins;
    for (const std::string& name : Split(text, ',')) {
        // An unknown name keeps its place as NONE, so the skins after it still line up with their
        // unit types.
        skins.push_back(ParseEnum<UnitSkin>(name).value_or(UnitSkin::NONE));
    }
    return skins;
}

}  // namespace

// Members are initialised in the order Level declares them, not the order written here.
// listUnitSkins is parsed from enemySkinEndlessMode, so that field must stay declared before it.
// The difficulty isn't in the row: `mode` keeps NORMAL until the caller sets it. An endless row
// writes its reinforcements in the Plain form, a story row in the Override form.
Level::Level(const Row& row, bool isEndless)
    : isPlayable(true),
      id(row.Int("id")),
      mapId(row.Int("map_id")),
      levelType(row.Text("level_type")),
      time(row.Int("time")),
      bossLevel(row.Int("boss_level", 0)),
      goldStart(row.Int("gold_start")),
      enemyStatueHp(row.Int("enemy_statue_hp")),
      startMiner(row.Int("start_miner")),
      enemyMaxPolulation(row.Int("enemy_max_population")),
      enemyMinerLimit(row.Int("enemy_miner_limit")),
      immortalTime(row.Int("immortal_time")),
      aiType(row.Int("ai_type")),
      waveNumber(row.Int("wave_number", 0)),
      maxGoldPile(row.Int("max_gold_pile")),
      enemyFreezeTime(static_cast<float>(row.Int("enemy_freeze_time"))),
      playerGoldExtra(row.Float("player_gold_extra")),
      enemyGoldExtra(row.Float("enemy_gold_extra")),
      hpCallReinforcement(row.Float("hp_call_reinforcement")),
      levelMessage(row.Text("level_message")),
      enemyStatue(ReadStatue(row)),
      enemySkin(row.Text("enemy_skin")),
      enemySkinEndlessMode(row.Text("enemy_skins")),
      winRewards(ReadRewards(row, "win_reward")),
      loseRewards(ReadRewards(row, "lose_reward")),
      listUnitSkins(ReadSkins(enemySkinEndlessMode)),
      playerUnits(ReadPlayerUnits(row, isEndless)),
      enemyUnits(ReadEntries(row, "enemy_allow", EntryForm::Plain)),
      reinforcements(ReadEntries(row, "reinforcement", isEndless ? EntryForm::Plain : EntryForm::Override)),
      enemyStartUnits(ReadEntries(row, "enemy_army", EntryForm::Override)),
      listValueAttack(ReadThresholds(row, 0)),
      listValueRetreat(ReadThresholds(row, 2)) {}

}  // namespace game
