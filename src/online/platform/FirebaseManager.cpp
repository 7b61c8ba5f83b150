/*
 * Joins the game to the analytics service and to its remote values. OnStart subscribes to events
 * and starts the service; once that succeeds, events pass through and one fetch begins. The
 * fetched values are activated and then copied into the app's configuration and settings, key by
 * key, so one missing or malformed value does not hold back the others.
 */
#include "online/platform/FirebaseManager.h"

#include "battle/enemy/AIFormationData.h"
#include "engine/storage/Settings.h"
#include "foundation/AppConfig.h"
#include "foundation/analytics/GlobalEventManager.h"
#include "services/RemoteValues.h"

namespace game {
namespace {

using services::RemoteValues;
using services::Result;

constexpr std::chrono::seconds kCacheExpiry{10};
constexpr char kDefaultsGiven[] = "SetDefaultConfig";

// A key that is absent and one with an empty text look the same to callers; where the difference
// matters, Find is used directly.
std::string RemoteText(const std::string& key) {
    return The<RemoteValues>().Find(key).value_or("");
}

// Nothing when the value is malformed, so that the setting stays as it is.
std::optional<int> RemoteInt(const std::string& key, std::optional<int> withoutValue = {}) {
    const std::string text = RemoteText(key);
    // Only an absent or empty value yields the fallback. With a fallback of 0, no text gives 0,
    // "7" gives 7 and "abc" gives nothing.
    if (text.empty()) return withoutValue;
    const std::optional<int> number = ParseInt(text);
    if (!number) Log::Error("[REMOTE CONFIG] [{}] is not an integer: [{}]", key, text);
    return number;
}

void ApplyRemoteValues(AppConfig& config) {
    RemoteInt("inter_frequency_time");  // checked, but the interval is the game's own

    const std::string interstitials = RemoteText("active_inter_ad");
    // Just these two spellings count: "True" or a missing value leaves the flag as it is.
    if (interstitials == "true" || interstitials == "false") config.ACTIVE_INTER_AD = interstitials == "true";
    Log::Error("[REMOTE CONFIG] Active Inter Ad: [{0}]", config.ACTIVE_INTER_AD);

    const std::string removeBanner = RemoteText("remove_banner");
    // Unlike the flag above, this one is set on each fetch: no value or "0" keeps the banner, and
    // other text such as "1" turns it off.
    config.ACTIVE_BANNER = removeBanner.empty() || removeBanner == "0";

    if (const auto quota = RemoteInt("pvp_daily_quota")) config.MAX_PVP_TIMES = *quota;
    // Find rather than RemoteText, so a strategy that is present but empty is still applied. The
    // formations are set up again only after the new strategy is in place.
    if (const auto strategy = The<RemoteValues>().Find("pvp_strategy")) {
        config.SetPVP_STRATEGY(*strategy);
        AIFormationData::Instance().InitData();
    }
    if (const auto level = RemoteInt("pvp_unlock_level")) config.SetPVP_LEVEL_UNLOCK(*level);
    // The id alone decides whether there is news; the content and the rewards may be empty.
    if (const std::string id = RemoteText("News_ID"); !id.empty()) {
        config.SetNews(id, RemoteText("News_Content"), RemoteText("News_Rewards"));
    }
    if (const auto mode = RemoteInt("active_pvp_mode")) config.SetACTIVE_PVP(*mode == 1);

    if (const auto level = RemoteInt("initial_ad_level", config.initialAdLevelConstant))
        config.SetINITIAL_AD_LEVEL(*level);
    Log::Error("[REMOTE CONFIG] Intial ad level: [{0}]", config.INITIAL_AD_LEVEL());

    if (const auto spam = RemoteInt("spam_in_first_play", 0)) The<Settings>().SetInt("SPAM_AD_IN_FIRST_PLAY", *spam);
    if (const auto rate = RemoteInt("challenge_request_rate")) config.changllengeRate = *rate;
}

}  // namespace

void FirebaseManager::OnStart() {
    // Subscribed before the service is ready, so early events do reach SendEvent, which drops them
    // while isOk is false.
    GlobalEventManager::Instance().EvtSendEvent.Subscribe(*this, std::bind_front(&FirebaseManager::SendEvent, this));
    The<services::Messaging>().messageReceived.Subscribe(
        *this, [](const std::string& sender) { Log::Info("Received a new message from: {}", sender); });
    Init();
}

void FirebaseManager::Init() {
    Log::Info("[FIREBASE] Init...");
    The<services::Analytics>().Initialise(Guarded(*this, [this](const Result<>& result) {
        if (result.Failed()) return Log::Error("[FIREBASE] Init fail!");
        // Set before the fetch, so events flow even if no remote value arrives.
        isOk = true;
        FetchValue();
        Log::Info("[FIREBASE] Init done!");
    }));
}

void FirebaseManager::SendEvent(const std::string& name, const std::vector<services::Parameter>& parameters) const {
    if (isOk) The<services::Analytics>().LogEvent(name, parameters);
}

void FirebaseManager::FetchValue() {
    SetDefaultValue();
    const auto onAnswer = [](const Result<>& result) {
        if (result.Failed()) return Log::Warning("[REMOTE CONFIG] Nothing was fetched: {}", result.error);
        // Activation comes first because the reads below are to see the values just fetched.
        The<RemoteValues>().Activate();
        ApplyRemoteValues(AppConfig::Instance());
    };
    The<RemoteValues>().Fetch(kCacheExpiry, Guarded(*this, onAnswer));
}

void FirebaseManager::SetDefaultValue() {
    if (The<Settings>().HasKey(kDefaultsGiven)) return;
    The<RemoteValues>().SetDefaults({{"active_churn", "0"}, {"active_spam_ads", "0"}});
    The<Settings>().SetInt(kDefaultsGiven, 1);
}

}  // namespace game
