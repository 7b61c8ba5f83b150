#pragma once

#include <string>
#include <vector>

#include "foundation/Singleton.h"

namespace game {

class Character;

// Which story levels have a boss, and whether the chosen level is one of them. It outlives scenes.
class BossData : public SingletonClass<BossData> {
public:
    struct Location {
        std::string boss;  // its template
        int chapter = 0;
        int level = 0;

        static Location FromConfig(const Config& fields);
    };

    // Two for each chapter, the final boss second.
    const std::vector<Location> locations = LoadTuning("BossLocations").As<std::vector<Location>>();

    void DetectBossLevel(int chapterId, int levelId);

    // The template of the chosen level's boss. It is empty outside a story battle, whatever was chosen last.
    std::string CurrentBoss() const;
    bool IsBossLevel() const { return !CurrentBoss().empty(); }

    // Forgets the boss, the chosen level and its chapter.
    void Clear();

    static Character& GetMinibossData(int chapter);
    static Character& GetBossData(int chapter);

private:
    std::string currentBoss;
};

}  // namespace game
