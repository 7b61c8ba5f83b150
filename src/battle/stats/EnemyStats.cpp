// The half of Character that serves the other side.

#include <cmath>

#include "battle/stats/Character.h"
#include "battle/stats/Player.h"
#include "foundation/GlobalSetting.h"
#include "online/pvp/PvpLevelData.h"
#include "progression/skins/SkinData.h"

namespace game {
namespace {

// Unlike the player's, an enemy's skin counts an effect once, however often its row names it.
float EnemySkinBonus(UnitSkin skin, TalentEffect effect, float base) {
    const SkinProperty* row = SkinData::Instance().FindById(skin);
    // The row's value is a percentage of the base: 20 on 50 adds 10. A skin without a row adds
    // nothing.
    return row ? row->ValueOf(effect) * base / 100 : 0;
}

// The pointer is borrowed from PvpLevelData. Null means either that the context does not hold or
// that no opponent is set, and callers then fall back to the plain figures.
const Player* OpponentIf(bool inForce) {
    return inForce ? PvpLevelData::Instance().pvpOpponentData.get() : nullptr;
}

const Player* ConquerOpponent() {
    return OpponentIf(GlobalSetting::Instance().CheckStatus(PLAYER_STATUS::PLAYING_CONQUER));
}

const Player* PvpOpponent() {
    return OpponentIf(GlobalSetting::Instance().CheckMode(PLAY_MODE::PVP));
}

}  // namespace

float Character::ENEMYDAMAGE(int level, UnitSkin skin) const {
    const Player* opponent = ConquerOpponent();
    return opponent ? PVPDAMAGE(*opponent) : PlainEnemyDamage(level, skin);
}

float Character::ENEMYHP(int level, UnitSkin skin) const {
    const Player* opponent = ConquerOpponent();
    return opponent ? PVPHP(*opponent) : PlainEnemyHp(level, skin);
}

float Character::ENEMYMOVEMENTSPEED(UnitSkin skin) const {
    const Player* opponent = PvpOpponent();
    return opponent ? PVPMOVEMENTSPEED(*opponent) : speed + EnemySkinBonus(skin, TalentEffect::MOVEMENTSPEED, speed);
}

float Character::ENEMYATTACKSPEED() const {
    const Player* opponent = PvpOpponent();
    // Without an opponent the answer is a flat 1, whatever speed_atk holds.
    return opponent ? PVPATTACKSPEED(*opponent) : 1;
}

float Character::ENEMYRECEIVEDDAMAGE() const {
    const Player* opponent = PvpOpponent();
    return opponent ? PVPRECEIVEDDAMAGE(*opponent) : 0;
}

int Character::ENEMYPRICE() const {
    if (const Player* opponent = PvpOpponent()) return PVPPRICE(*opponent);
    const auto base = static_cast<float>(price);
    // Rounded once, after the skin's share: a price of 50 with a skin value of -10 gives 45.
    return RoundToInt(base + EnemySkinBonus(unitSkin, TalentEffect::TRAINCOST, base));
}

float Character::PlainEnemyDamage(int level, UnitSkin skin) const {
    const float base = Levelled(atk, level);
    // The skin's share is taken from the levelled value: atk 20 at level 5 is 30, and a skin value
    // of 10 makes it 33.
    return base + EnemySkinBonus(skin, TalentEffect::ATK, base);
}

float Character::PlainEnemyHp(int level, UnitSkin skin) const {
    const float base = Levelled(heath, level);
    return base + EnemySkinBonus(skin, TalentEffect::HP, base);
}

float Character::PVPDAMAGE(const Player& player) const {
    // The level goes in before the percentages. A type that the opponent has no level for counts
    // as level 0, which leaves the table's own value.
    return PvpStat(player, TalentEffect::ATK, Levelled(atk, player.GetUnitLevel(type)));
}

float Character::PVPHP(const Player& player) const {
    return PvpStat(player, TalentEffect::HP, Levelled(heath, player.GetUnitLevel(type)));
}

float Character::PVPMOVEMENTSPEED(const Player& player) const {
    return PvpStat(player, TalentEffect::MOVEMENTSPEED, speed);
}

float Character::PVPATTACKSPEED(const Player& player) const {
    return PvpStat(player, TalentEffect::ATKSPEED, speed_atk);
}

float Character::PVPRECEIVEDDAMAGE(const Player& player) const {
    // Both parts are fractions, and a base of 1 turns the skin's percentage into one. The absolute
    // values make either sign in the data count as a reduction: a talent of -10 and a skin of 5
    // give 0.15.
    return std::abs(player.GetUnitValueTalentByUnitType(type, TalentEffect::DAMAGERECEIVED) / 100) +
           std::abs(EnemySkinBonus(player.GetUnitSkin(type), TalentEffect::DAMAGERECEIVED, 1));
}

int Character::PVPPRICE(const Player& player) const {
    return RoundToInt(PvpStat(player, TalentEffect::TRAINCOST, static_cast<float>(price)));
}

float Character::PvpStat(const Player& player, TalentEffect effect, float base) const {
    // Talent and skin each take their percentage of the same base and do not compound: 200 with a
    // talent of 10 and a skin of 20 gives 200 + 20 + 40 = 260.
    return base + player.GetUnitValueTalentByUnitType(type, effect) / 100 * base +
           EnemySkinBonus(player.GetUnitSkin(type), effect, base);
}

}  // namespace game
