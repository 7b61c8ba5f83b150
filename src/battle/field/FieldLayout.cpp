/*
 * Sets out the two bases at the start of a battle. SetupMap builds the player's base, then the
 * chapter boss if there is one, then the enemy's base and the piles in the middle; the level's
 * kind decides which of these parts appear. Statues, barricades and piles are spawned under their
 * side's OTHER parent and entered in GameManager's lists, while archers and the boss are left to
 * GameManager. Configure and OnCreate must have run first, since they supply the templates, the
 * points and the GameManager pointer.
 */
#include "battle/field/FieldLayout.h"

#include "battle/GameManager.h"
#include "battle/enemy/EnemyControl.h"
#include "battle/field/GoldPile.h"
#include "battle/field/Props.h"
#include "battle/field/UnitManager.h"
#include "battle/flow/Context.h"
#include "battle/levels/Level.h"
#include "battle/stats/BossData.h"
#include "battle/statue/Goal.h"
#include "foundation/util/FunctionCommon.h"
#include "online/pvp/PvpLevelData.h"
#include "progression/statues/SkinStatueBase.h"

namespace game {

namespace {

// Points are (distance from the centre line, depth).
constexpr Vec2 kStatuePoint{16.5f, 5};
// The distance gets its sign from the side: 19.5 becomes -19.5 for the player.
constexpr std::array kBarricadePoints{Vec2{19.5f, 3}, Vec2{18.5f, 8}};

constexpr float kFrontArcherZ = 3;
constexpr float kMiddleArcherZ = 5.5f;
constexpr float kRearArcherZ = 8;
constexpr float kEarlyRearArcherZ = 4.25f;
constexpr int kLastEarlyLevel = 2;
constexpr float kTowerDepth = 4;

constexpr float kPileInset = 1;

// The enemy's twin of a pile on the centre line would stand inside it, so it moves to the front.
constexpr float kCentrePileX = -0.1f;
constexpr float kCentrePileShift = 3;

}  // namespace

void FieldLayout::Configure(const Config& fields) {
    fields.Read("goalTemplate", goalTemplate);
    fields.Read("goldPileTemplate", goldPileTemplate);
    fields.Read("barricadeTemplate", barricadeTemplate);
    fields.Read("listPosGoldPileNormal", listPosGoldPileNormal);
    fields.Read("listPosGoldPileMiddle", listPosGoldPileMiddle);
}

void FieldLayout::OnCreate() {
    game_ = &GetNode().Get<GameManager>();
}

void FieldLayout::SetupMap() {
    SetUpPlayerBase();
    if (BossData::Instance().IsBossLevel()) game_->SpawnChapterBoss();
    SetUpEnemyBase();
    if (game_->Kind().pilesInMiddle) SetUpMiddlePiles();
}

void FieldLayout::SetUpPlayerBase() {
    // An empty name leaves the statue with the look of its template.
    SpawnGoal(false, "");
    SpawnBarricades(false);
    if (!game_->Kind().pilesInMiddle) {
        for (const Vec2 point : DrawPilePoints(listPosGoldPileNormal)) {
            // The inset brings the pile one step towards the centre. A point at -20 gives -19
            // here, and the enemy's formula turns the same point into 19.
            SpawnGoldPile({point.x + kPileInset, point.y}, false);
        }
    }
    game_->SpawnBaseArcher(kFrontArcherZ, false);
    // In endless the second and third archers get random depths of at most 4, to stay within the
    // tower.
    game_->SpawnBaseArcher(InEndless() ? RandomFloat(0, kTowerDepth) : kMiddleArcherZ, false);
    game_->SpawnBaseArcher(InEndless() ? RandomFloat(1, kTowerDepth) : kRearArcherZ, false);
}

void FieldLayout::SetUpEnemyBase() {
    const LevelKind& kind = game_->Kind();
    if (kind.enemyHasBase) SpawnGoal(true, EnemyStatueSkin());
    if (kind.enemyHasBarricades) SpawnBarricades(true);
    if (kind.enemyHasBase && !kind.pilesInMiddle) {
        // Drawn anew, so the enemy's piles need not mirror the player's.
        for (const Vec2 point : DrawPilePoints(listPosGoldPileNormal)) {
            SpawnGoldPile({-point.x - kPileInset, point.y}, true);
        }
    }
    const bool isEarly = game_->level->id <= kLastEarlyLevel && !InPvpMode();
    // Asks for archers whatever the kind of level; SpawnBaseArcher itself turns down those that
    // the enemy should not have.
    for (const float z : {kFrontArcherZ, kMiddleArcherZ, isEarly ? kEarlyRearArcherZ : kRearArcherZ}) {
        game_->SpawnBaseArcher(z, true);
    }
}

// One draw serves both sides, so each pile has a twin across the centre line.
void FieldLayout::SetUpMiddlePiles() {
    const std::vector<Vec2> points = DrawPilePoints(listPosGoldPileMiddle);
    for (const Vec2 point : points) SpawnGoldPile(point, false);
    for (const Vec2 point : points) {
        // A centre pile at -0.1 and depth 5 gets its twin at 0.1 and depth 2. The comparison is
        // exact, so a point at -0.2 is merely mirrored.
        SpawnGoldPile({-point.x, point.x == kCentrePileX ? point.y - kCentrePileShift : point.y}, true);
    }
}

// Shuffles the member list itself, since the order has no meaning, and copies the first few
// points. The clamp keeps the range valid: a maximum of 5 with 3 points gives 3, and a negative
// maximum gives none.
std::vector<Vec2> FieldLayout::DrawPilePoints(std::vector<Vec2>& points) const {
    Tolvu::Shuffle(points);
    return {points.begin(), points.begin() + std::clamp(game_->level->maxGoldPile, 0, static_cast<int>(points.size()))};
}

std::string FieldLayout::EnemyStatueSkin() const {
    if (!InPvpMode()) return game_->level->enemyStatue;
    const SkinStatueBase* skin = PvpLevelData::Instance().GetOpponentSkinStatueBase();
    // An opponent without a statue skin gets the empty name, which SpawnGoal takes as the plain
    // statue.
    return skin ? skin->skeletonSkinName : "";
}

void FieldLayout::SpawnGoal(bool isEnemy, const std::string& skinName) {
    Goal& goal = SpawnProp(goalTemplate, isEnemy).Get<Goal>();
    goal.Spawn({.px = SideSign(isEnemy) * kStatuePoint.x, .pz = kStatuePoint.y, .enemy = isEnemy});
    goal.ResetScale();
    if (!skinName.empty()) goal.SetSkin(skinName);
    // Comes after SetSkin, so in mimic mode the player's look replaces the level's.
    if (EnemyControl::Instance().aiType == AIType::DEBUG_MIMIC) goal.SetSkinLikePlayer();
    // The statue is listed among its side's units, so loops over them have to expect it.
    game_->UnitsOf(isEnemy).push_back(&goal);
}

void FieldLayout::SpawnBarricades(bool isEnemy) {
    if (InEndless()) return;
    for (const Vec2 point : kBarricadePoints) {
        auto& barricade = SpawnProp(barricadeTemplate, isEnemy).Get<Barricade>();
        barricade.SetPosition(SideSign(isEnemy) * point.x, 0, point.y);
        barricade.ResetScale();
        game_->barricades.push_back(&barricade);
    }
}

// The point already carries its sign, unlike a barricade's; `isEnemy` just picks the parent.
void FieldLayout::SpawnGoldPile(Vec2 point, bool isEnemy) {
    auto& pile = SpawnProp(goldPileTemplate, isEnemy).Get<GoldPile>();
    pile.SetPosition(point.x, 0, point.y);
    pile.ResetScale();
    game_->goldPiles.push_back(&pile);
}

// Spawns at the origin, so the caller has to place the prop afterwards.
Node& FieldLayout::SpawnProp(const std::string& templateName, bool isEnemy) const {
    return Spawn(templateName, Vec2{0}, &game_->SideOf(isEnemy).GetUnitParent(UnitType::OTHER));
}

}  // namespace game
