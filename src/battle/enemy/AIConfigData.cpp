/*
 * Loads the thresholds from the rows marked Attack or Retreat and skips the others. A later row
 * for the same order replaces the earlier one.
 */
#include "battle/enemy/AIConfigData.h"

namespace game {

AIConfigData::AIConfigData() {
    ForEachRow("AIConfigData", [this](const Row& row) {
        const std::string& order = row.Text("Order");
        if (order != "Attack" && order != "Retreat") return;
        auto& thresholds = order == "Attack" ? aiData.listValueAttack : aiData.listValueRetreat;
        thresholds = {row.Float("value_1"), row.Float("value_2"), row.Float("value_3"), row.Float("value_4")};
    });
}

}  // namespace game
