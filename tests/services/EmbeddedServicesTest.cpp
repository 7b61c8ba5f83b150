/*
 * Runs the embedded login, backend, ads, notifications and analytics in a world that moves only
 * when a test steps it. Start() plays the part of launching the app on a profile folder, and
 * calling it again shows what survives a restart. Requests go out through Ask(), which steps the
 * world until the reply is due. A scripted presenter takes the place of the user, and a manual
 * calendar that of the clock.
 */
#include "engine/core/Text.h"
#include "engine/render/Bitmap.h"
#include "services/Analytics.h"
#include "services/Backend.h"
#include "services/Notifications.h"
#include "services/RemoteValues.h"
#include "services/SocialLogin.h"
#include "services/embedded/EmbeddedAnalytics.h"
#include "services/embedded/EmbeddedServices.h"
#include "services/embedded/Presenter.h"
#include "support/EngineTest.h"

namespace services {
namespace {

using namespace engine;
using namespace std::chrono_literals;
using testing::ElementsAre;

// Answers at once with whatever the test has put in choice, where an empty choice means that the
// user cancelled. It keeps the names it was offered and the card it was shown, so that a test can
// check the former and close the latter.
struct ScriptedPresenter final : Presenter {
    void ShowAdCard(AdCard& shown) override { card = shown; }
    void ShowBanner(const BannerStyle&) override {}
    void HideBanner() override {}
    void AskForAccount(const std::vector<std::string>& knownNames, AccountChoice choose) override {
        offered = knownNames;
        choose(choice);
    }

    Handle<AdCard> card;
    std::vector<std::string> offered;
    std::optional<std::string> choice;
};

class EmbeddedServicesTest : public testing::Test {
protected:
    void SetUp() override { Start("first"); }

    // A new run of the app on a profile. All profiles share one backend.
    void Start(const std::string& profile) {
        // The world goes first because it has been given the services that are replaced below.
        // Creating a folder that already exists is no error and leaves its files alone, which is
        // how a second start on the same profile finds its old state.
        world.reset();
        std::filesystem::create_directory(files.Path() / profile);
        services.emplace(EmbeddedServices::Options{files.Path() / profile, files.Path() / "backend.db"});
        services->ProvideTo(world.emplace(resources, calendar, 1));
        world->Provide<Presenter>(presenter);
    }

    void Step(int frames) {
        for (int i = 0; i < frames; ++i) world->Step();
    }

    // Sends a request and returns its reply. A reply must not come during the call itself, and it
    // must be there within two frames, or value() throws. T stays monostate for requests that
    // report nothing but success or failure.
    template <class T = std::monostate>
    Result<T> Ask(const auto& call) {
        std::optional<Result<T>> answer;
        call([&](const Result<T>& result) { answer = result; });
        EXPECT_FALSE(answer) << "answered in the same frame";
        Step(2);
        return answer.value();
    }

    // Goes through both stages: the social login creates a session, and its token opens the
    // backend account. If the first stage fails there is no session, and value() throws before the
    // backend is asked.
    BackendAccount LogIn(const std::string& name) {
        presenter.choice = name;
        Ask([](auto reply) { The<SocialLogin>().LogIn("profile", reply); });
        const std::string token = The<SocialLogin>().Session().value().token;
        return Ask<BackendAccount>([&](auto reply) { The<Backend>().LogIn("", token, reply); }).value;
    }

    // Also asks for a key that is never written. A missing key must be left out of the reply, so a
    // plain comparison with the expected map covers it.
    Result<UserData> ReadGold(const std::string& account) {
        return Ask<UserData>([&](auto reply) { The<Backend>().GetUserData(account, {"GOLD", "ABSENT"}, reply); });
    }

    TemporaryFolder files;
    Resources resources{{files.Path()}};
    ManualCalendar calendar{*ParseDateTime("2026-01-05T10:00:00")};
    ScriptedPresenter presenter;
    // Declared before the world, so that on destruction the world goes first, while the services
    // it uses still exist.
    std::optional<EmbeddedServices> services;
    std::optional<World> world;
};

TEST_F(EmbeddedServicesTest, ProfilesShareAccountsButWriteOnlyToTheirOwn) {
    // The quotes and the double dash would break a query or a JSON text put together without
    // escaping.
    const std::string name = "O'Hara\"; --";
    const BackendAccount first = LogIn(name);
    EXPECT_TRUE(first.isNew);
    The<Backend>().UpdateUserData({{"GOLD", "5"}, {"GEM", "1"}}, {});

    Start("second");
    EXPECT_FALSE(The<SocialLogin>().Session());
    LogIn("Bea");
    // The second profile has no session of its own, yet it is offered the name created on the
    // first, because accounts live in the shared backend.
    EXPECT_THAT(presenter.offered, ElementsAre(name));
    The<Backend>().UpdateUserData({{"GOLD", "9"}}, {});
    // Names match regardless of case, so this is the first account again and not a new one. Its
    // gold is still 5, although Bea has written 9 in between.
    const BackendAccount again = LogIn(ToUpper(name));
    EXPECT_EQ(again.id, first.id);
    EXPECT_FALSE(again.isNew);
    EXPECT_EQ(ReadGold(first.id).value, (UserData{{"GOLD", "5"}}));

    // The session belongs to the profile and survives both the restart and the logins made on the
    // other one. Logging out has to be just as lasting, hence one more start.
    Start("first");
    EXPECT_EQ(Ask<std::string>([](auto reply) { The<SocialLogin>().QueryName("", reply); }).value, name);
    EXPECT_TRUE(Bitmap::Decode(Ask<std::string>([](auto reply) { The<SocialLogin>().QueryPicture("", reply); }).value));
    The<SocialLogin>().LogOut();
    Start("first");
    EXPECT_FALSE(The<SocialLogin>().Session());
}

TEST_F(EmbeddedServicesTest, TheBackendNeedsANetworkAndATrueTokenWhichTheJournalNeverSees) {
    const BackendAccount account = LogIn("Ada");
    for (const JournalEntry& entry : services->TakeJournal()) {
        EXPECT_THAT(entry.data.dump(), testing::Not(testing::HasSubstr(The<SocialLogin>().Session()->token)));
    }
    services->SetReachable(false);
    EXPECT_TRUE(ReadGold(account.id).Failed());
    services->SetReachable(true);
    EXPECT_FALSE(ReadGold(account.id).Failed());

    EXPECT_TRUE(Ask<BackendAccount>([](auto reply) { The<Backend>().LogIn("", "forged", reply); }).Failed());
    // The rejected token also ends the earlier login: Ada's account was open until then, and now
    // even a plain write fails.
    EXPECT_TRUE(Ask([](auto reply) { The<Backend>().UpdateUserData({{"GOLD", "1"}}, reply); }).Failed());
}

TEST_F(EmbeddedServicesTest, ACancelledLoginAndABrokenBackendFileAreErrors) {
    const auto logIn = [](auto reply) { The<SocialLogin>().LogIn("profile", reply); };
    // No choice has been set yet, so the presenter answers with a cancelled login.
    EXPECT_TRUE(Ask(logIn).Failed());
    Start("first");
    // The file is spoiled after the services have started, so the damage has to come back as a
    // failed reply, with no session left behind.
    files.Write("backend.db", std::string(5000, 'x'));
    presenter.choice = "Ada";
    EXPECT_TRUE(Ask(logIn).Failed());
    EXPECT_FALSE(The<SocialLogin>().Session());
}

TEST_F(EmbeddedServicesTest, BoardsRankByValueThenByWhoCameFirst) {
    std::map<std::string, std::string> ids;
    // D reports 50 and later 20, and the later value replaces the higher one, which puts D behind
    // B with 30. A and C are level at 10, and A was there first.
    for (const auto& [name, points] : {std::pair{"A", 10}, {"B", 30}, {"C", 10}, {"D", 50}, {"E", 1}, {"D", 20}}) {
        ids[name] = LogIn(name).id;
        The<Backend>().SetDisplayName(name, {});
        The<Backend>().UpdateStatistic("Honor", points, {});
    }
    The<Backend>().UpdateStatistic("Other", 99, {});
    const auto places = [&](const auto& call) {
        std::string text;
        for (const BoardEntry& entry : Ask<Board>(call).value)
            text += fmt::format("{}{}", entry.position, entry.displayName);
        return text;
    };
    EXPECT_EQ(places([](auto reply) { The<Backend>().GetLeaderboard("Honor", 4, reply); }), "0B1D2A3C");
    // Three places around C are one above, C itself and one below. On the board named Other only D
    // has a value, as the last to log in, so asking around A gives nothing.
    EXPECT_EQ(places([&](auto reply) { The<Backend>().GetLeaderboardAround("Honor", ids["C"], 3, reply); }), "2A3C4E");
    EXPECT_EQ(places([&](auto reply) { The<Backend>().GetLeaderboardAround("Honor", ids["A"], 1, reply); }), "2A");
    EXPECT_EQ(places([&](auto reply) { The<Backend>().GetLeaderboardAround("Other", ids["A"], 1, reply); }), "");
}

TEST_F(EmbeddedServicesTest, CardsCountRealTimeAndHoldGameTime) {
    using enum AdOutcome;
    struct Case {
        AdFormat format;
        int frames;
        std::vector<AdOutcome> outcomes;
    };
    std::vector<AdOutcome> outcomes;
    The<Ads>().reported.Subscribe(world->Root(), [&](AdFormat, AdOutcome outcome) { outcomes.push_back(outcome); });
    // A rewarded card pays from its 180th frame; closed after 179 it is hidden without a reward.
    // An interstitial cannot be closed before its 60th frame, so after 59 the close does nothing
    // and the card stays. That case has to be the last, because its card is still open when the
    // loop ends.
    for (const Case& test : {Case{AdFormat::Rewarded, 179, {Loaded, Displayed, Hidden}},
                             Case{AdFormat::Rewarded, 180, {Loaded, Displayed, Rewarded, Hidden}},
                             Case{AdFormat::Interstitial, 60, {Loaded, Displayed, Hidden}},
                             Case{AdFormat::Interstitial, 59, {Loaded, Displayed}}}) {
        outcomes.clear();
        The<Ads>().Load(test.format, "");
        Step(1);
        const double gameTime = world->time.game;
        The<Ads>().Show(test.format, "");
        Step(test.frames);
        EXPECT_EQ(world->time.game, gameTime);
        presenter.card->Close();
        Step(200);
        EXPECT_EQ(outcomes, test.outcomes) << test.frames;
        // The handle is empty once the card is gone. Game time must have moved on exactly in the
        // cases where the card did close.
        EXPECT_EQ(world->time.game > gameTime, !presenter.card);
    }
}

TEST_F(EmbeddedServicesTest, NotificationsArriveWhileRunningOrOpenTheAppOnce) {
    std::vector<int> arrived;
    The<Notifications>().received.Subscribe(world->Root(), [&](const Notification& n) { arrived.push_back(n.id); });
    The<Notifications>().Schedule({.id = 1, .fireTime = Now() + 1h, .repeatInterval = 24h});
    The<Notifications>().Schedule({.id = 20, .fireTime = Now() + 50h, .intentData = "Rook"});
    The<Notifications>().Schedule({.id = 30, .fireTime = Now() + 2h});
    The<Notifications>().Cancel(30);
    // Three hours on, the first notification is due, the cancelled one is not delivered, and the
    // one at 50 hours is still ahead.
    calendar.Set(Now() + 3h);
    Step(2);
    EXPECT_THAT(arrived, ElementsAre(1));

    // No frame is run between this jump and the new start, so these hours pass as if the app were
    // closed. It is now hour 51, and the notification of hour 50 becomes the opener. It is handed
    // out once and does not return on the next start.
    calendar.Set(Now() + 48h);
    Start("first");
    EXPECT_EQ(The<Notifications>().TakeOpener().value().intentData, "Rook");
    EXPECT_FALSE(The<Notifications>().TakeOpener());
    Start("first");
    EXPECT_FALSE(The<Notifications>().TakeOpener());
    // A repeating notification stays scheduled after it has fired, a single one counts as
    // delivered, and a cancelled one is forgotten.
    EXPECT_EQ(The<Notifications>().StatusOf(1), NotificationStatus::Scheduled);
    EXPECT_EQ(The<Notifications>().StatusOf(20), NotificationStatus::Delivered);
    EXPECT_EQ(The<Notifications>().StatusOf(30), NotificationStatus::Unknown);
}

TEST_F(EmbeddedServicesTest, BrokenFilesInTheProfileCostNoMoreThanTheirContent) {
    // An empty file, a list where an object belongs, an object that is never closed, and one with
    // wrong types and text after its end. They are written before Start, and each must leave the
    // app as it would be without the file.
    for (const char* garbage : {"", "[1]", "{\"name\": 3, \"1\": {\"id\": \"x\"}", "{\"name\": {}, \"1\": 2} x"}) {
        for (const char* file : {"login.json", "notifications.json", "remote.json"}) {
            files.Write(std::string("first/") + file, garbage);
        }
        Start("first");
        EXPECT_FALSE(The<SocialLogin>().Session());
        EXPECT_EQ(The<Notifications>().StatusOf(1), NotificationStatus::Unknown);
        EXPECT_TRUE(Ask([](auto reply) { The<RemoteValues>().Fetch(10s, reply); }).Failed());
    }
}

TEST_F(EmbeddedServicesTest, TheAnalyticsFilesStayBounded) {
    // The byte 0xff never occurs in valid UTF-8, so the log also has to cope with text that it
    // cannot write as it stands.
    for (int i = 0; i < 1000; ++i) The<Analytics>().LogEvent("event", {{"text", std::string(1000, '\xff')}});
    for (const auto& file : std::filesystem::directory_iterator(files.Path() / "first")) {
        // The margin leaves room for one more event once the limit is reached. Even with each bad
        // byte written as a three-byte replacement character, its text comes to 3000 bytes.
        EXPECT_LT(file.file_size(), EmbeddedAnalytics::kFullBytes + 4000);
    }
}

}  // namespace
}  // namespace services
