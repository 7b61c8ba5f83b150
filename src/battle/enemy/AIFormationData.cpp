/*
 * Builds the list of tactics from the remote text, or from the table if that text is empty or
 * yields no tactic. A bad entry costs only itself, and a tactic left without entries is not
 * listed.
 */
#include "battle/enemy/AIFormationData.h"

#include "foundation/AppConfig.h"
#include "foundation/data/Table.h"

namespace game {

namespace {

// "1_5,2_3" is five swordmen and three archers: the kinds are numbered from the miner's 0.
std::optional<AIFormationData::Tactic> ParseTactic(std::string_view text) {
    AIFormationData::Tactic tactic;
    for (const std::string& entry : Split(text, ',')) {
        const std::vector<std::string> fields = Split(entry, '_');
        const auto kind = ParseInt(fields.front());
        const auto count = fields.size() == 2 ? ParseInt(fields.back()) : std::nullopt;
        const bool isValid = kind && count && *kind >= 0 && *kind < std::ssize(kTrainableTypes);
        // The test also does the insertion, and isValid must come first because it guards both
        // dereferences. A repeated kind keeps its first count: "1_5,1_3" stays at five and warns.
        if (!isValid || !tactic.emplace(kTrainableTypes[*kind], *count).second) {
            Log::Warning("[DATA] Skipped the entry [{0}] of the tactic [{1}]", entry, text);
        }
    }
    return tactic.empty() ? std::nullopt : std::optional(tactic);
}

}  // namespace

void AIFormationData::InitData() {
    const auto add = [this](std::string_view text) {
        if (const auto tactic = ParseTactic(text)) listFormations.push_back(*tactic);
    };
    listFormations.clear();
    if (const std::string& remote = AppConfig::Instance().PVP_STRATEGY(); !remote.empty()) {
        for (const std::string& text : Split(remote, ' ')) add(text);
    }
    if (listFormations.empty()) ForEachRow("AIFormationData", [&](const Row& row) { add(row.Text("Units")); });
}

}  // namespace game
