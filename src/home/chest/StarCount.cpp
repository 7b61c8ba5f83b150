#include "home/chest/StarCount.h"

#include "engine/storage/Settings.h"
#include "foundation/Const.h"
#include "foundation/Prelude.h"
#include "foundation/saving/Saved.h"
#include "online/backend/PlayFapManager.h"

namespace game::StarCount {
namespace {

constexpr char kKey[] = "STAR_LEVEL_COUNT";

}  // namespace

int Get() {
    return The<Settings>().GetInt(kKey);
}

int Add(int amount) {
    const int count = AddToSaved(kKey, amount);
    PlayFapManager::Instance().SendKeys({Const::STAR_COUNT});
    return count;
}

}  // namespace game::StarCount
