/*
 * Loads the bot names from the NAME column of a table and draws one at random, or "Player" when
 * there are none.
 */
#include "online/pvp/NameData.h"

#include "foundation/data/Table.h"
#include "foundation/util/FunctionCommon.h"

namespace game {

void NameData::Load() {
    nameData.clear();
    ForEachRow("NameData", [this](const Row& row) { nameData.push_back(row.Text("NAME")); });
}

std::string NameData::GetRandomName() const {
    return nameData.empty() ? "Player" : FunctionCommon::Random(nameData);
}

}  // namespace game
