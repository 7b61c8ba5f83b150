/*
 * Names saved entries as plain string constants; changing a text would cut the game off from what
 * was saved under the old one.
 */
#pragma once

// Saved keys that the cloud copy carries.
namespace game::Sync {

// Holds a JSON object of whole counts from 0 up; a restore refuses other values.
constexpr const char* DATA = "sync_progress_data";
// Holds a JSON object whose values must be strings for a restore.
constexpr const char* TIMEDATA = "sync_progress_time_data";
constexpr const char* SPIN = "FIRST_TIME_SPIN";
constexpr const char* OPENCHEST = "FIRST_TIME_OPEN_CHEST";
constexpr const char* FREEGOLD = "FREE_GOLD_VIDEO_COUNT";
constexpr const char* FREEBOOSTER = "FREE_BOOSTER_VIDEO_COUNT";
constexpr const char* REMOVEADSHOW = "INTERSTITIAL_ADS_REMOVE";
constexpr const char* FIRSTADVENTAGES = "FirstAdventages";
constexpr const char* FIRSTTIMEOPPEN = "FIRST_TIME_OPEN";
constexpr const char* FIRSTTIMEPLAY = "FIRST_TIME_PLAY";
constexpr const char* SKINSTATUE = "SKIN_STATUE_JSON";
constexpr const char* SKINUNIT = "SKIN_UNIT_JSON";
constexpr const char* TALENTUNLOCK = "TALENT_UNLOCK";
constexpr const char* CHAPTERDATA = "CHAPTER_DATA";
constexpr const char* SKINSHARDDATA = "SKIN_SHARD_DATA";
constexpr const char* ACHIEVEMENTDATA = "ACHIEVEMENT_DATA";

}  // namespace game::Sync
