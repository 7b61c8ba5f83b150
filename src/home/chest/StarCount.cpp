/*
 * Reads and changes the saved star count. Add writes first, then has PlayFapManager send the
 * STAR_COUNT key, and returns the new total.
 */
#include "home/chest/StarCount.h"

#include "engine/storage/Settings.h"
#include "foundation/Const.h"
#include "foundation/Prelude.h"
#include "foundation/saving/SavedNumbers.h"
#include "online/backend/PlayFapManager.h"

namespace game::StarCount {

int Get() {
    return SavedNumbers::kStarCount.Read();
}

int Add(int amount) {
    const int count = SavedNumbers::kStarCount.Add(amount);
    PlayFapManager::Instance().SendKeys({Const::STAR_COUNT});
    return count;
}

}  // namespace game::StarCount
