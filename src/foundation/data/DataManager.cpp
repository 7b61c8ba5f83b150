/*
 * Forwards each lookup to the table that owns the data and keeps no copy, so a change made through
 * a returned Character, Statue or Powerup is made on the object that the table handed out.
 */
#include "foundation/data/DataManager.h"

#include "battle/stats/CharacterData.h"
#include "battle_ui/powerups/PowerupData.h"
#include "progression/talents/TalentGSheet.h"

namespace game {

Character& DataManager::Character(UnitType type) const {
    return CharacterData::Instance().GetData(type);
}

Statue& DataManager::Statue() const {
    return CharacterData::Instance().Statue();
}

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

const TalentData* DataManager::talentDatabyID(int id) const {
    return TalentGSheet::Instance().GetTalentDataByID(id);
}

const TalentData* DataManager::talentDatabyIndexType(UnitType type, int index) const {
    return TalentGSheet::Instance().GetTalentDatabyIndexType(type, index);
}

std::string DataManager::GetRewardSprite(REWARDTYPE type) const {
    // An empty name marks a value that is no enumerator. It is answered here, so the pictures are
    // not searched for a key that has no name.
    const std::string_view kind = EnumName(type);
    return kind.empty() ? "" : LoadTuning("RewardPictures").Get<std::string>(kind);
}

}  // namespace game
