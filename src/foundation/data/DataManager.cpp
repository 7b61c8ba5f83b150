#include "foundation/data/DataManager.h"

#include "battle_ui/powerups/PowerupData.h"

namespace game {

Powerup* DataManager::Powerup(int id) const {
    return PowerupData::Instance().GetData(id);
}

Powerup* DataManager::PowerupInList(int position) const {
    return PowerupData::Instance().GetDataInList(position);
}

std::string DataManager::GetThumnailPowerUp(int id) const {
    return PowerupData::GetThumbnail(id);
}

void DataManager::SavePowerUp() const {
    PowerupData::Instance().SavePowerUp();
}

std::string DataManager::GetRewardSprite(REWARDTYPE type) const {
    const std::string_view kind = EnumName(type);
    return kind.empty() ? "" : LoadTuning("RewardPictures").Get<std::string>(kind);
}

}  // namespace game
