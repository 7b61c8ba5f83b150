#pragma once

#include <string>
#include <vector>

#include "battle_ui/powerups/PowerupName.h"
#include "foundation/Singleton.h"

namespace game {

class Row;

// One row of the power-up table, and how many of it the player owns.
class Powerup {
public:
    int id = -1;       // a PowerupName
    std::string name;  // for analytics; players read LocalName()
    std::string avatar;
    std::string description;
    int price = 0;             // in gems
    int rank = 0;              // the grade, 0 to 2
    int duration = 0;          // seconds; 0 for an instant effect
    std::string stringSprite;  // the icon as a rich-text tag

    Powerup() = default;
    explicit Powerup(const Row& row);

    std::string LocalName() const;
    std::string LocalDescription() const;

    // Setting it saves every count.
    int Amount() const { return amount; }
    void SetAmount(long long value);  // within none and a wallet's cap, with a log line beyond

private:
    friend class PowerupData;

    int amount = 0;
};

// The power-up table with the saved counts.
class PowerupData : public Singleton<PowerupData> {
public:
    static constexpr char boosterRandomSprite[] = "icons/random_booster";

    std::vector<Powerup> Powerups;

    // Null when there is no such row.
    Powerup* GetData(int id);
    Powerup* GetDataInList(int position);

    // Empty for an id that is no power-up.
    static std::string GetThumbnail(int id);

    void LoadPowerUp();
    void SavePowerUp() const;

    void OnCreate() override;
};

}  // namespace game
