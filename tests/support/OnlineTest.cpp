/*
 * Plays the game on one device at a time, each with a profile folder of its own beside a shared
 * backend.db. Use() swaps the device, Start() runs it, and the login helpers go through the real
 * popups. What reached the backend is read from the database and the journal.
 */
#include "support/OnlineTest.h"

#include "online/account/FacebookLoginManager.h"

namespace game {

OnlineTest::OnlineTest() {
    Log::SetThreshold(Log::Level::Error);
    files.Write("Templates/scenes/Blank.json", R"({"extends": "scenes/Common"})");
    Use("first");
}

void OnlineTest::Use(const std::string& device) {
    // The old game is gone before the next one opens the same database.
    play.reset();
    date += std::chrono::hours(1);
    play.emplace(PlayOptions{.app = {.profile = files.Path() / device, .backend = files.Path() / "backend.db"},
                             .fixtures = files.Path(),
                             .date = date});
}

void OnlineTest::Start() {
    play->GetApp().Start();
    LoadScene("Blank");
    play->Wait(1);
}

void OnlineTest::AwaitRestart() {
    // The restart shows as the Loading scene, which is left for the blank one before it leads on
    // into the game.
    play->Until([&] { return play->Scene() == "Loading"; }, "the restart", 5);
    LoadScene("Blank");
    play->Wait(1);
}

void OnlineTest::Press(std::string_view widget) {
    // Waits up to 5 seconds for the widget, as popups and dialogs take time before they can be
    // tapped.
    play->Until([&] { return play->CanTap(widget); }, widget, 5);
    play->Tap(widget);
}

void OnlineTest::LogIn(const std::string& name) {
    play->Open(kAccountPopup);
    Press("loginFacebookButton");
    Press("accountName");
    play->Type(name);
    Press("btnEnter");
}

void OnlineTest::LogInAndLink(const std::string& name) {
    LogIn(name);
    play->Until([&] { return play->Popups().empty(); }, "the link", 5);
}

void OnlineTest::LogOut() {
    play->Open(kAccountPopup);
    Press("logoutFacebookButton");
    play->Until([&] { return play->Popups().empty(); }, "the logout", 15);
}

services::UserData OnlineTest::Cloud() {
    services::UserData values;
    // Reads the table directly for the current facebookID, so it shows what the backend really
    // stored for that account.
    for (const SqlRow& row : Database(files.Path() / "backend.db")
                                 .Run("SELECT key, value FROM user_data WHERE account = ?",
                                      {FacebookLoginManager::Instance().facebookID})) {
        values[row.Text(0)] = row.Text(1);
    }
    return values;
}

void OnlineTest::WriteCloud(const services::UserData& values) {
    The<services::Backend>().UpdateUserData(values, {});
}

std::vector<Json> OnlineTest::Calls(std::string_view name) {
    std::vector<Json> calls;
    // Taking the journal empties it, so entries of other names are dropped too. To look at two
    // names, do not call this twice for the same stretch of play.
    for (const services::JournalEntry& entry : play->GetApp().GetServices().TakeJournal()) {
        if (entry.name == name) calls.push_back(entry.data);
    }
    return calls;
}

}  // namespace game
