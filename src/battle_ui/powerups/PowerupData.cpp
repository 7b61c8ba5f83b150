/*
 * Loads the power-up table and joins it with the player's saved counts, which are kept as a JSON
 * array in table order. Position and not id ties a count to its row, so inserting or reordering
 * rows would hand counts to other power-ups; a new row belongs at the end. The table has to be
 * loaded before the counts, since its size sets how many are kept.
 */
#include "battle_ui/powerups/PowerupData.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "foundation/Const.h"
#include "foundation/data/Table.h"
#include "foundation/language/GameLanguage.h"
#include "foundation/player/PlayerData.h"
#include "foundation/saving/Saved.h"

namespace game {
namespace {

constexpr SavedJson kCounts{Const::POWER_UP};

// A count is owned, so it is neither below none nor above what a wallet can hold, where adding one would overflow.
constexpr SavedInt kCount{Const::POWER_UP, 0, PlayerData::kMaxCurrency};

int KeptCount(int count) {
    return kCount.Within(count);
}

}  // namespace

// The avatar is built from the id, which works because id is declared first and members are
// initialised in that order.
Powerup::Powerup(const Row& row)
    : id(row.Int("Booster")),
      name(row.Text("Name")),
      avatar(PowerupData::GetThumbnail(id)),
      description(row.Text("Description")),
      price(row.Int("Price")),
      rank(row.Int("Rank")),
      duration(row.Int("Duration")),
      stringSprite(row.Text("Icon")) {}

std::string Powerup::LocalName() const {
    return Localize(fmt::format("home_booster_{}_name", id));
}

std::string Powerup::LocalDescription() const {
    return Localize(fmt::format("home_booster_{}", id), duration);
}

void Powerup::SetAmount(long long value) {
    // The value comes as a long long so that a sum too large for an int arrives whole and can be
    // brought into range.
    amount = kCount.Within(value, "would come to");
    PowerupData::Instance().SavePowerUp();
}

void PowerupData::OnCreate() {
    Powerups = LoadTable<Powerup>("PowerupData");
    LoadPowerUp();
}

Powerup* PowerupData::GetData(int id) {
    const auto row = std::ranges::find(Powerups, id, &Powerup::id);
    // Negative ids are refused before any match counts, as -1 marks a Powerup without an id. The
    // pointer leads into the vector and lasts until Powerups is filled again.
    return id < 0 || row == Powerups.end() ? nullptr : &*row;
}

Powerup* PowerupData::GetDataInList(int position) {
    return position >= 0 && position < std::ssize(Powerups) ? &Powerups[position] : nullptr;
}

std::string PowerupData::GetThumbnail(int id) {
    const auto name = EnumFromInt<PowerupName>(id);
    return name ? fmt::format("powerups/{}", EnumName(*name)) : "";
}

void PowerupData::LoadPowerUp() {
    std::vector<int> arrayAmount = kCounts.Load<std::vector<int>>().value_or(std::vector<int>{});
    const bool anyStored = !arrayAmount.empty();
    // A list saved with 18 counts for a table of 20 rows gains two zeros; a longer one loses its
    // tail.
    arrayAmount.resize(Powerups.size());
    for (std::size_t i = 0; i < Powerups.size(); ++i) Powerups[i].amount = KeptCount(arrayAmount[i]);
    // Writes back the counts as resized and brought into range. With nothing stored, loading
    // leaves the key untouched.
    if (anyStored) SavePowerUp();
}

void PowerupData::SavePowerUp() const {
    if (Powerups.empty()) return;  // a table that failed to load must not erase what the player owns
    Json counts = Json::array();
    for (const Powerup& powerup : Powerups) counts.push_back(powerup.amount);
    kCounts.Save(counts);
}

}  // namespace game
