#pragma once

#include <string>
#include <vector>

#include "foundation/Prelude.h"

namespace game {

class GameManager;

// Sets out what stands on the field when a battle begins: statues, barricades, gold piles, statue archers and the boss.
// It stands on GameManager's node. Template fields: the three templates, and the two lists of pile points as [x, z].
class FieldLayout : public Component {
public:
    void Configure(const Config& fields) override;
    void OnCreate() override;
    void SetupMap();

private:
    void SetUpPlayerBase();
    void SetUpEnemyBase();
    void SetUpMiddlePiles();
    std::vector<Vec2> DrawPilePoints(std::vector<Vec2>& points) const;
    std::string EnemyStatueSkin() const;

    void SpawnGoal(bool isEnemy, const std::string& skinName);
    void SpawnBarricades(bool isEnemy);
    void SpawnGoldPile(Vec2 point, bool isEnemy);
    Node& SpawnProp(const std::string& templateName, bool isEnemy) const;

    GameManager* game_ = nullptr;
    std::string goalTemplate;
    std::string goldPileTemplate;
    std::string barricadeTemplate;
    std::vector<Vec2> listPosGoldPileNormal;  // on the player's side
    std::vector<Vec2> listPosGoldPileMiddle;
};

}  // namespace game
