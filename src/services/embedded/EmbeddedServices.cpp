/*
 * Builds the embedded services for a world and joins them through one switchboard. The switchboard
 * outlasts each world, so its journal, faults and network state carry over from one to the next,
 * while the service objects are made anew. What has to survive a restart of the app lies in files,
 * most of them found through the profile folder.
 */
#include "services/embedded/EmbeddedServices.h"

#include <cstdlib>

#include "services/embedded/EmbeddedAds.h"
#include "services/embedded/EmbeddedAnalytics.h"
#include "services/embedded/EmbeddedDevice.h"
#include "services/embedded/EmbeddedNotifications.h"
#include "services/embedded/EmbeddedRemoteValues.h"
#include "services/embedded/EmbeddedStore.h"
#include "services/embedded/JsonFile.h"
#include "services/embedded/accounts/EmbeddedBackend.h"
#include "services/embedded/accounts/EmbeddedSocialLogin.h"

namespace services {
namespace {

constexpr const char* kRemoteValuesFile = "remote.json";

}  // namespace

// The first variable that is set and not empty wins: with LANGUAGE empty and LANG "de_DE.UTF-8",
// the latter is returned if neither LC variable is set. The result is empty when none has a value.
std::string EmbeddedServices::MachineLocale() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value != '\0') return value;
    }
    return "";
}

EmbeddedServices::EmbeddedServices(Options options) : options_(std::move(options)) {
    // InProfile reads options_, so the default can only be worked out once the options are stored.
    if (options_.backendFile.empty()) options_.backendFile = InProfile("backend.db");
    switchboard_.reachable = !options_.offline;
}

void EmbeddedServices::ProvideTo(engine::World& world) {
    using std::make_shared;
    switchboard_.DropAnswers();  // they were meant for the last world
    world.frameBegan.Subscribe(*this, [this] { switchboard_.DeliverAnswers(); });

    auto& accounts = world.Provide(make_shared<BackendFile>(options_.backendFile));
    const auto social = make_shared<EmbeddedSocialLogin>(switchboard_, accounts, InProfile("login.json"));
    world.Provide<SocialLogin>(social);
    // The backend keeps references to the accounts and to this very login object, whose session it
    // checks tokens against.
    world.Provide<Backend>(make_shared<EmbeddedBackend>(switchboard_, accounts, *social));

    // One object under two interfaces, so both write through the same instance.
    const auto analytics = make_shared<EmbeddedAnalytics>(switchboard_, InProfile("analytics.jsonl"));
    world.Provide<Analytics>(analytics);
    world.Provide<AppEvents>(analytics);

    world.Provide<Ads>(make_shared<EmbeddedAds>(switchboard_));
    world.Provide<Device>(make_shared<EmbeddedDevice>(switchboard_, options_.appVersion, options_.locale));
    world.Provide<Notifications>(make_shared<EmbeddedNotifications>(switchboard_, InProfile("notifications.json")));
    world.Provide<RemoteValues>(make_shared<EmbeddedRemoteValues>(switchboard_, InProfile(kRemoteValuesFile)));
    world.Provide<Store>(make_shared<EmbeddedStore>(switchboard_));
}

void EmbeddedServices::SetRemoteValue(const std::string& key, const Json& value) {
    // The whole object is read and written back, so the other keys keep their values.
    Json values = ReadJsonFile(InProfile(kRemoteValuesFile)).Value();
    values[key] = value;
    WriteJsonFile(InProfile(kRemoteValuesFile), values);
}

}  // namespace services
