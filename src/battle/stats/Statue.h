#pragma once

namespace game {

class Character;

// The statue's health and income, for the player at the statue's upgrade level and for the PvP opponent.
class Statue {
public:
    Statue() = default;
    explicit Statue(const Character& row);

    int HP() const { return TrueHP() + BonusHP(); }
    int TrueHP() const;   // without talents
    int BonusHP() const;  // from talents
    int NextHP() const;   // at the next level, without talents

    int GoldPerSec() const;
    int TrueGoldPerSec() const;     // without talents and technology
    float BonusGoldPerSec() const;  // from talents

    // 1 when the next level raises the income.
    int GoldPer10Level() const;

    int PvpHp() const;
    float PvpGoldPerSec() const;

private:
    float HpAt(int level) const;

    int base_hp = 0;
    int base_gold_psec = 0;
};

}  // namespace game
