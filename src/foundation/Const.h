/*
 * Holds the strings by which separate areas of the game refer to the same thing: entries in local
 * settings, fields of the backend's user data, leaderboards, a notification channel and scenes.
 * Code such as GlobalSetting and GlobalEventManager reads and writes through these names, so a
 * mistyped key fails to compile. The values are as binding as the names: change the text of a
 * saved key and whatever was stored under the old text is no longer found. One helper at the end
 * prepares text for the backend.
 */
#pragma once

#include <string>
#include <string_view>

// The names that several parts of the game must agree on.
namespace game::Const {

// Saved keys.
inline constexpr char SHOW_AD[] = "show_ads";
inline constexpr char POWER_UP[] = "power_up";
inline constexpr char DAILY_GIFT[] = "daily_gift";
inline constexpr char TAKE_DAILY[] = "take_daily";
inline constexpr char LAST_DAILY_GIFT[] = "last_daily_gift";
// Advanced for rewarded videos as well as interstitials, because both pass through
// GlobalEventManager::CountAd.
inline constexpr char FB_INTER_AD_COUNT[] = "FB_INTER_AD_COUNT";
inline constexpr char WATCH_VIDEO_CONFIRM[] = "watch_video_confirm";
inline constexpr char COMPLETE_ALL_LEVEL[] = "complete_all_level";
inline constexpr char LAST_FACEBOOK_LOGIN_ID[] = "last_facebook_login_id";
inline constexpr char CHANNEL_ANDROID_EXIST[] = "channel_android_exist";

// Keys that are saved and also kept by the backend.
inline constexpr char GOLD_EARN_RATE[] = "GOLD_EARN_RATE";
// GlobalEventManager saves the new total first and then sends that same number to the backend, so
// the two copies share one key.
inline constexpr char REWARD_VIDEO_COUNT[] = "REWARD_VIDEO_COUNT";
inline constexpr char INTER_AD_COUNT[] = "INTER_AD_COUNT";
inline constexpr char RANK_POINT[] = "RANK_POINT";
inline constexpr char TECHNOLOGY[] = "TECHNOLOGY";
inline constexpr char LAST_UPDATE_TIME[] = "LAST_UPDATE_TIME";
inline constexpr char CHAPTER_DATA[] = "CHAPTER_DATA";
inline constexpr char ACHIEVEMENT_DATA[] = "ACHIEVEMENT_DATA";

// The backend's other user-data keys.
inline constexpr char USER_ID[] = "USER_ID";
inline constexpr char USER_NAME[] = "USER_NAME";
inline constexpr char HIGHEST_LEVEL[] = "HIGHEST_LEVEL";
inline constexpr char HIGHEST_ENDLESS_LEVEL[] = "HIGHEST_ENDLESS_LEVEL";
inline constexpr char STAR_COUNT[] = "STAR_COUNT";
inline constexpr char TECHNOLOGY_COUNT[] = "TECHNOLOGY_COUNT";
inline constexpr char GOLD[] = "GOLD";
inline constexpr char GEM[] = "GEM";
inline constexpr char SHARD[] = "SHARD";
inline constexpr char UNIT_SKIN[] = "UNIT_SKIN";
inline constexpr char UNIT_LEVEL[] = "UNIT_LEVEL";
inline constexpr char UNIT_TALENT[] = "UNIT_TALENT";
inline constexpr char STATUE_LEVEL[] = "STATUE_LEVEL";
// GlobalSetting::RemoveAds writes "0" here, in the same call that sets SHOW_AD to false.
inline constexpr char REMOVE_ADS[] = "REMOVE_ADS";
inline constexpr char BOOSTER_JSON[] = "BOOSTER_JSON";
inline constexpr char LIMITED_PACK[] = "LIMITED_PACK";
inline constexpr char STARTER_PACK[] = "STARTER_PACK";
inline constexpr char POWER_SCORE[] = "POWER_SCORE";
inline constexpr char SYNC_PROGRESS_JSON[] = "SYNC_PROGRESS_JSON";
inline constexpr char TIME_PROGRESS_JSON[] = "TIME_PROGRESS_JSON";

// Leaderboards.
inline constexpr char PVP_LEADERBOARD[] = "Honor PvP";
inline constexpr char WEEKLY_PVP_LEADERBOARD[] = "Weekly PvP Leaderboard";

// The notification channel.
inline constexpr char CHANNEL_ANDROID_ID[] = "channel_android_id";
inline constexpr char CHANNEL_ANDROID_NAME[] = "channel_android_name";
inline constexpr char CHANNEL_ANDROID_DESC[] = "channel_android_description";

// Scenes.
inline constexpr char SCENE_LOADING[] = "Loading";
// The spelling is part of the value that scenes are loaded by, so it can only change together with
// the scene's own name.
inline constexpr char SCENE_HOME[] = "HomeLanscape";
inline constexpr char SCENE_GAME[] = "GameLanscape";
inline constexpr char SCENE_SELECTLEVEL[] = "SelectLevelLanscape";
inline constexpr char SCENE_SELECT_CHAPTER[] = "ChapterSelect";

// The backend keeps no blank values, so a blank one travels as "0".
inline std::string ValidStringDataType(std::string_view value) {
    // Only an empty value or exactly one space becomes "0"; two spaces or a tab pass through
    // unchanged.
    return std::string(value.empty() || value == " " ? "0" : value);
}

}  // namespace game::Const
