#pragma once

#include <string>

#include "battle_ui/rewards/GameReward.h"

namespace game {

// The daily tasks, then the permanent achievements. The names are saved as they stand.
enum class ACHIEVEMENTTYPE {
    DAILY_pass_campaign,
    DAILY_kill_archer,
    DAILY_kill_spearman,
    DAILY_kill_giant,
    DAILY_kill_swordman,
    DAILY_kill_mage,
    DAILY_watch_video_ads,
    DAILY_spin,
    DAILY_upgrade_unit,
    DAILY_upgrade_technology,
    DAILY_use_booster,
    DAILY_play_pvp,
    DAILY_play_tournament,
    DAILY_play_combat,
    DAILY_play_survival,
    ACHIEVEMENT_complete_chapter_1,
    ACHIEVEMENT_complete_chapter_2,
    ACHHIEVEMENT_update_full_population,
    ACHIEVEMENT_update_full_miner,
    ACHIVEMENT_update_full_spearman,
    ACHIVEMENT_update_full_archer,
    ACHIVEMENT_complete_campaign,
    ACHIVEMENT_complete_pvp,
    ACHIEVEMENT_watch_video,
    ACHIEVEMENT_kill_swordman,
    ACHIEVEMENT_kill_archer,
    ACHIEVEMENT_kill_spearman,
    ACHIEVEMENT_kill_mage,
    ACHIEVEMENT_kill_giant,
    ACHIEVEMENT_upgrade_technology,
    ACHIEVEMENT_upgrade_unit,
};

constexpr bool IsDaily(ACHIEVEMENTTYPE type) {
    return type <= ACHIEVEMENTTYPE::DAILY_play_survival;
}

enum class ACHIEVEMENTSTATUS { PROCESS, CANRECEIVE, RECEIVED };

// What a task asks for and what it pays.
struct Achievement {
    ACHIEVEMENTTYPE type{};
    int startValue = 0;       // the base target
    int endValue = 0;         // the present target
    std::string content_key;  // a text whose {0} is the target
    bool continuous = false;  // the target moves on after each claim
    GameReward reward;
    std::string picture;  // the sprite beside its row

    static Achievement FromConfig(const Config& fields);

    // Aims at the next multiple of the base target above `progress`.
    void UpdateEndValue(int progress);
};

// How far the player has come with one task.
struct AchievementData {
    int progress = 0;
    ACHIEVEMENTSTATUS status = ACHIEVEMENTSTATUS::PROCESS;

    void Count(const Achievement& definition);
    void Claim(Achievement& definition);
    void Reset() { *this = {}; }
};

}  // namespace game
