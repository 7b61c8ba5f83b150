#pragma once

#include "battle/stats/BossData.h"
#include "battle/stats/CharacterData.h"
#include "home/story/ChapterData.h"
#include "units/Arena.h"
#include "units/creatures/ChapterOneUnitBase.h"

namespace game {

// A field without an enemy base, onto which bosses and creatures are brought one by one.
class BossArena : public Arena {
protected:
    static constexpr float kBossZ = 4.5f;

    BossArena() { level.levelType = LevelType::kBoss; }

    // The boss of that story level, where the battle would put it.
    template <class T>
    static T& BossOf(int storyLevel) {
        BossData::Instance().DetectBossLevel(ChapterData::ChapterOf(storyLevel), storyLevel);
        Game().SpawnChapterBoss();
        BossData::Instance().DetectBossLevel(0, 0);
        return Game().enemyUnitList.back()->GetNode().Get<T>();
    }

    // One that walks, standing at `x`.
    template <class T>
    static T& BossAt(int storyLevel, float x) {
        T& boss = BossOf<T>(storyLevel);
        boss.SetPosition(x, 0, kBossZ);
        return boss;
    }

    // A dummy that no blow moves.
    static UnitBase& Post(float x, float z = kBossZ) { return Dummy(GIANT, kPlayer, x, z); }

    static ChapterOneUnitBase& Plant(std::string_view creature, float x, float z = kBossZ) {
        return ChapterOneUnitBase::Summon(fmt::format("units/creatures:{}", creature), {x, z}, 0);
    }

    template <class T = ChapterOneUnitBase>
    static std::vector<T*> Living() {
        std::vector<T*> found = InPlay<T>();
        std::erase_if(found, [](const T* each) { return !each->live; });
        return found;
    }

    static void Slay(UnitBase& unit) { Strike(unit, unit.health); }
};

}  // namespace game
