#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "playtest/Playthrough.h"
#include "services/Backend.h"

namespace game {

// The game on any number of devices, one at a time, that share a backend.
class OnlineTest : public testing::Test {
protected:
    static constexpr const char* kAccountPopup = "PopupFacebookProfile";

    OnlineTest();

    // Quits, and takes up the named device an hour later. The game has not started yet.
    void Use(const std::string& device);

    // Starts the app in an empty scene and lets a remembered login run its course.
    void Start();
    void AwaitRestart();

    // Through the account popup and the dialog, up to the moment at which the backend is asked.
    void LogIn(const std::string& name);
    void LogInAndLink(const std::string& name);
    void LogOut();
    void Press(std::string_view widget);

    // The logged-in account's cloud copy.
    services::UserData Cloud();
    void WriteCloud(const services::UserData& values);

    // The data of the calls of that name since the last look at the journal.
    std::vector<Json> Calls(std::string_view name);

    Settings& Saved() { return play->GetApp().GetSettings(); }
    services::Faults& Faults() { return play->GetApp().GetServices().GetFaults(); }

    TemporaryFolder files;
    DateTime date = PlayOptions().date;
    std::optional<Playthrough> play;
};

}  // namespace game
