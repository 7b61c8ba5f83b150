/*
 * Takes accounts through login, linking, saving, restoring and logout, with simulated devices that
 * share one backend. Each device has its own Saved() settings, Cloud() reads the account's copy,
 * and LAST_UPDATE_TIME is the stamp that shows whether the two belong together. If they differ,
 * the player picks btnCloud, which restores and restarts, or btnDevice, which uploads. Until then
 * nothing may be written to the cloud. Faults() makes chosen backend or login calls fail, to show
 * that no copy is lost or left half written.
 */
#include "engine/ui/widgets/Image.h"
#include "foundation/GlobalSetting.h"
#include "foundation/player/PlayerData.h"
#include "foundation/popups/Notices.h"
#include "home/story/ChapterData.h"
#include "online/account/FacebookLoginManager.h"
#include "progression/skins/SkinData.h"
#include "progression/talents/TalentUnlock.h"
#include "shop/tasks/AchievementManager.h"
#include "support/OnlineTest.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;
using testing::Not;

class AccountTest : public OnlineTest {
protected:
    static FacebookLoginManager& Login() { return FacebookLoginManager::Instance(); }
    static int Gold() { return PlayerData::Instance().Gold(); }

    // Setting the gold changes the device; SendKeys then offers it to the cloud under the cloud's
    // name, GOLD, where the device says key_gold.
    static void EarnAndSave(int gold) {
        PlayerData::Instance().SetGold(gold);
        PlayFapManager::Instance().SendKeys({"GOLD"});
    }

    // Use comes first because Saved() is the chosen device's settings, and the gold must be in
    // them before the game starts.
    void StartWithGold(const std::string& device, int gold) {
        Use(device);
        Saved().SetInt("key_gold", gold);
        Start();
    }

    // Ada has 500 gold in the cloud, and a second device with 70 is asking which copy to keep.
    void MeetConflict() {
        // The first device links and so puts its 500 in the cloud. The second only logs in, since
        // its link cannot finish before a copy is chosen.
        StartWithGold("first", 500);
        LogInAndLink("Ada");
        StartWithGold("second", 70);
        LogIn("Ada");
        play->Until([&] { return play->CanTap("btnCloud"); }, "the conflict", 5);
    }

    // Cancelling must leave no popup open, so an error never traps the player.
    void LeaveByTheErrorState() {
        Press("cancelButton");
        play->Wait(1);
        EXPECT_THAT(play->Popups(), IsEmpty());
    }
};

TEST_F(AccountTest, ProgressTravelsToASecondDevice) {
    const Settings::Values progress = {{"key_gold", 500},
                                       {"key_gem", 40},
                                       {"key_shard", 7},
                                       {"highest_level", 4},
                                       {"STAR_LEVEL_COUNT", 9},
                                       {"highest_endless_level", 2},
                                       {"RANK_POINT", 30},
                                       {"GOLD_EARN_RATE", 2},
                                       {"show_ads", 0},
                                       {"BOUGHT_PACK_1", 1},
                                       {"statue_upgrade", "3"},
                                       {"unit_upgrade", "0_2_3_1_0_0_0_0"},
                                       {"TUTORIAL_RETREAT", 1},
                                       {"key_time_spin", "\"2026-01-04T09:00:00\""},
                                       {"unit_skin", "0_0_1_0_0_0_0"}};
    for (const auto& [key, value] : progress) {
        // A value holds one of several types, and it must be saved with the setter of its own
        // type.
        if (std::holds_alternative<int>(value)) Saved().SetInt(key, std::get<int>(value));
        if (std::holds_alternative<std::string>(value)) Saved().SetString(key, std::get<std::string>(value));
    }
    Start();
    Login().SaveProgress("TUTORIAL_RETREAT");
    Login().SaveTimeProcess("key_time_spin");
    // From here to the skins, the game itself writes chapter, achievement, talent and skin data,
    // so the restore is tested on real documents and not only on plain values.
    ChapterData::Instance().Set(2, STORYMODE::HARD);
    ChapterData::Instance().Save(true);
    AchievementManager::Instance().UpdateAchivement(ACHIEVEMENTTYPE::ACHIEVEMENT_watch_video, true);
    TalentUnlock::Instance().UnlockTalent(UnitType::SWORD, 1);
    SkinData::Instance().Unlock(UnitType::SWORD, UnitSkin::BRONZE, true);
    SkinData::Instance().Save();
    // The four documents are read back from the first device as saved. This must come before the
    // switch to the second device, after which Saved() means other settings.
    Settings::Values expected = progress;
    for (const char* key : {"CHAPTER_DATA", "ACHIEVEMENT_DATA", "TALENT_UNLOCK", "SKIN_UNIT_JSON"}) {
        expected[key] = Saved().All().at(key);
    }
    LogInAndLink("Ada");

    StartWithGold("second", 70);
    LogIn("Ada");
    play->Until([&] { return play->CanTap("btnCloud"); }, "the conflict", 5);
    EXPECT_EQ(play->Widget("goldServerText").text, "500");
    EXPECT_EQ(play->Widget("goldLocalText").text, "70");
    play->Tap("btnCloud");
    AwaitRestart();

    // A superset, because the second device may hold further keys of its own.
    EXPECT_THAT(Saved().All(), testing::IsSupersetOf(expected));
    EXPECT_EQ(Gold(), 500);
    // The test gives these two no value, and they must not come back as the text 0.
    EXPECT_NE(Saved().GetString("TECHNOLOGY"), "0");
    EXPECT_NE(Saved().GetString("SKIN_STATUE_JSON"), "0");
    // A restore must not create keys for first-time events that have not happened.
    EXPECT_FALSE(Saved().HasKey("FIRST_TIME_OPEN_CHEST") || Saved().HasKey("FIRST_TIME_SPIN") || Saved().HasKey(""));
    EXPECT_THAT(play->Popups(), IsEmpty()) << "the two copies agree again";
    EXPECT_EQ(Cloud().at("HIGHEST_LEVEL"), "4");
}

// Taking a copy that lacks the values that tell copies apart still leaves device and cloud agreeing.
TEST_F(AccountTest, TakingAnEmptyCloudCopyLeavesNoConflictBehind) {
    MeetConflict();
    // Deletes the rows straight from the backend's database, so the account remains but its copy
    // is empty, stamp included.
    Database(files.Path() / "backend.db")
        .Run("DELETE FROM user_data WHERE account = ?", {FacebookLoginManager::Instance().facebookID});
    Press("btnCloud");
    AwaitRestart();

    // The empty copy really is taken: neither the device's 70 nor the earlier 500 survives, and
    // zeros are written back so that both sides agree.
    EXPECT_EQ(Gold(), 0);
    EXPECT_THAT(play->Popups(), IsEmpty()) << "the restored copy is the cloud's own";
    EXPECT_THAT(Cloud(),
                testing::IsSupersetOf(services::UserData{{"GEM", "0"}, {"GOLD", "0"}, {"HIGHEST_ENDLESS_LEVEL", "0"}}));
}

TEST_F(AccountTest, TheFirstAccountTakesTheDevicesProgressAndLaterLoginsLinkAtOnce) {
    StartWithGold("first", 500);
    LogInAndLink("Ada");
    // The exact number of keys a first link uploads; adding or dropping a synced key changes it.
    EXPECT_EQ(Cloud().size(), 32);
    EXPECT_EQ(Cloud().at("GOLD_EARN_RATE"), "1");
    EXPECT_EQ(Cloud().at("USER_NAME"), "Ada");
    EXPECT_EQ(Cloud().at("LAST_UPDATE_TIME"), Saved().GetString("LAST_UPDATE_TIME"));

    // The last batch of the logout's upload carries the gold.
    PlayerData::Instance().SetGold(600);
    LogOut();
    EXPECT_EQ(Cloud().at("GOLD"), "600");
    LogInAndLink("Ada");
    // Two logins, but the event is logged only for the first.
    EXPECT_EQ(Calls("FB_login_complete").size(), 1);
}

TEST_F(AccountTest, AFirstLoginOnADeviceThatHoldsTheCloudsOwnCopyLinksAtOnce) {
    StartWithGold("first", 500);
    LogInAndLink("Ada");
    LogOut();
    // Without this key the device no longer knows that Ada was here. Its stamp still equals the
    // cloud's, which is what lets it link without a question.
    Saved().DeleteKey("last_facebook_login_id");
    const std::string stamp = Saved().GetString("LAST_UPDATE_TIME");

    LogInAndLink("Ada");
    // Linking makes a new stamp and writes it on both sides.
    EXPECT_NE(Saved().GetString("LAST_UPDATE_TIME"), stamp);
    EXPECT_EQ(Cloud().at("LAST_UPDATE_TIME"), Saved().GetString("LAST_UPDATE_TIME"));
}

TEST_F(AccountTest, TheSameAccountMeetsAConflictAfterPlayWhileLoggedOut) {
    StartWithGold("first", 500);
    LogInAndLink("Ada");
    LogOut();
    // Saved while logged out, the 900 reaches the device only. The cloud still has 500, so the
    // next login has to ask.
    EarnAndSave(900);
    LogIn("Ada");
    Press("btnDevice");
    play->Wait(2);
    EXPECT_EQ(Cloud().at("GOLD"), "900");
    EXPECT_THAT(play->Popups(), IsEmpty());
}

TEST_F(AccountTest, AnAccountWithoutAStampIsOverwritten) {
    StartWithGold("first", 500);
    // With uploads failing, the account ends up with gold in the cloud but no stamp, as the checks
    // below confirm.
    Faults().Fail("backend", "UpdateUserData");
    LogInAndLink("Ada");
    LogOut();
    Faults().Clear();

    LogIn("Ada");
    LeaveByTheErrorState();
    EXPECT_EQ(Cloud().at("GOLD"), "500");
    EXPECT_THAT(Cloud(), Not(Contains(Key("LAST_UPDATE_TIME"))));

    StartWithGold("second", 70);
    // No stamp means nothing to compare with, so the second device links without a question and
    // its 70 replaces the 500.
    LogInAndLink("Ada");
    EXPECT_EQ(Cloud().at("GOLD"), "70");
}

TEST_F(AccountTest, AnotherAccountStartsAfreshOrBringsItsOwnProgress) {
    StartWithGold("first", 500);
    LogInAndLink("Ada");
    LogOut();

    LogIn("Bea");
    AwaitRestart();
    // The 500 belongs to Ada and must not pass to Bea, who starts from nothing. Ada gets it back
    // from the cloud at her next login.
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(Login().userName, "Bea");
    EXPECT_THAT(play->Popups(), IsEmpty()) << "a new account has no conflict with itself";
    LogOut();

    LogIn("Ada");
    AwaitRestart();
    EXPECT_EQ(Gold(), 500);
}

TEST_F(AccountTest, SavesLeaveTheCloudAloneUntilThePlayerHasChosen) {
    MeetConflict();
    const services::UserData cloud = Cloud();
    // Saves in two ways, by SendKeys and by SaveProgress, then waits a second so that a late
    // upload would show. The stamp must stay too: a new one would mark the device's copy as
    // synced.
    const auto saveAndCheck = [&] {
        const std::string stamp = Saved().GetString("LAST_UPDATE_TIME");
        EarnAndSave(80);
        Login().SaveProgress("key_day");
        play->Wait(1);
        EXPECT_EQ(Saved().GetString("LAST_UPDATE_TIME"), stamp);
        EXPECT_EQ(Cloud(), cloud);
    };
    saveAndCheck();

    // A remembered login protects the cloud from the first frame on, and asks again, though not in a battle.
    play->GetApp().Start();
    LoadScene("Blank");
    saveAndCheck();
    EXPECT_TRUE(play->CanTap("btnCloud"));
    play->GetApp().Start();
    LoadScene("Blank");
    // Set before the saves, so the question is held back during a battle while the cloud stays
    // just as protected.
    GlobalSetting::Instance().STATUS = PLAYER_STATUS::PLAYING_STORY;
    saveAndCheck();
    EXPECT_THAT(play->Popups(), IsEmpty());

    // Logging out normally uploads, but not while the choice is open.
    LogOut();
    EXPECT_EQ(Cloud(), cloud);
}

TEST_F(AccountTest, AManualSaveChoosesTheDevicesCopyAndOwnsUpToAFailure) {
    MeetConflict();
    Use("second");
    // The restarted device cannot read the cloud, so it cannot offer the choice. The manual save
    // then stands for choosing the device's copy, and the ordinary save after it gets through.
    Faults().Fail("backend", "GetUserData");
    Start();
    play->Open(kAccountPopup);
    Press("saveButton");
    play->Wait(2);
    EarnAndSave(80);
    EXPECT_EQ(Cloud().at("GOLD"), "80");

    // The 2 spares that many calls first, so the upload breaks off part way and must still end in
    // the error state.
    Faults().Fail("backend", "UpdateUserData", 2);
    Press("saveButton");
    play->Wait(2);
    LeaveByTheErrorState();
}

TEST_F(AccountTest, ARestoreWritesAllOrNothing) {
    MeetConflict();
    const services::UserData sound = Cloud();
    const Settings::Values before = Saved().All();
    // One bad value per entry: text for a number, numbers out of range, cut JSON, markup, a wrong
    // type inside an object, and a list for an object. The 1000000000 gems would fit an int, so
    // they are refused by a tighter limit than the type's.
    const services::UserData faults = {{"RANK_POINT", "many"},      {"GEM", "1000000000"},
                                       {"STAR_COUNT", "1e40"},      {"CHAPTER_DATA", "{\"cut\":"},
                                       {"UNIT_LEVEL", "<b>"},       {"SYNC_PROGRESS_JSON", "{\"key_day\":\"x\"}"},
                                       {"TIME_PROGRESS_JSON", "[]"}};
    for (const auto& fault : faults) {
        // The sound copy goes back first, so each round has exactly one fault.
        WriteCloud(sound);
        WriteCloud({fault});
        bool failed = false;
        Login().LoadFacebookData(true, [&] { failed = true; });
        play->Wait(1);
        EXPECT_TRUE(failed) << fault.first;
        // All settings are compared, so a value written before the bad one was met would show. It
        // is an assert because later rounds need the device unchanged.
        ASSERT_EQ(Saved().All(), before) << fault.first;
    }
    Press("btnCloud");
    LeaveByTheErrorState();
}

TEST_F(AccountTest, ThePopupSaysPlainlyWhetherAnybodyIsLoggedIn) {
    // Only the start of the ID line is compared, since the player's ID follows it.
    const auto expectShown = [&](const char* name, const char* line, const std::string& picture) {
        play->Open(kAccountPopup);
        play->Wait(1);
        EXPECT_EQ(play->Widget("userName").text, name);
        EXPECT_EQ(play->Widget("facebookID").text.starts_with(line), true) << play->Widget("facebookID").text;
        EXPECT_EQ(dynamic_cast<Image&>(*play->Widget("content/avatar").widget).SpriteName(), picture);
        Press("btnClose");
        play->Wait(1);
    };
    Start();
    expectShown("Not logged in", "Log in to pick an account", SkinData::GetRandomPlayerAvatar());
    LogInAndLink("Ada");
    expectShown("Name: Ada", "Player ID: ", Login().avatarSprite);
}

TEST_F(AccountTest, ACancelledLoginIsAFailedLogin) {
    Start();
    play->Open(kAccountPopup);
    Press("loginFacebookButton");
    // Closing the account picker without a choice takes the same way out as a failed login, and
    // nothing is uploaded.
    Press("PopupLocalAccount/btnClose");
    LeaveByTheErrorState();
    EXPECT_FALSE(Login().isLoggedIn());
    EXPECT_THAT(Calls("UpdateUserData"), IsEmpty());
}

TEST_F(AccountTest, ANoticeThatAsksForALoginHandsOverToTheAccountPopup) {
    Start();
    PopupNotification::Instance().Show("notice_title", "notice_error", {}, true);
    Press("buttonLogin");
    Press("accountName");
    play->Wait(1);
    // The notice has closed itself, and the account picker lies over the account popup, in that
    // order.
    EXPECT_THAT(play->Popups(), ElementsAre(kAccountPopup, "PopupLocalAccount"));
    play->Type("Ada");
    Press("btnEnter");
    play->Until([&] { return play->Popups().empty(); }, "the link", 5);
    EXPECT_EQ(Login().userName, "Ada");
}

TEST_F(AccountTest, ALogoutGoesOnWithoutAnUploadThatNeverEnds) {
    Start();
    LogInAndLink("Ada");
    // The upload is never answered, so a logout that waited for it without a limit would not end.
    Faults().Stall("backend", "UpdateUserData");
    LogOut();
    EXPECT_FALSE(Login().isLoggedIn());
}

// One failing call. The first spared calls go through: GetUserData with 1 answers the first read
// and fails the second. endsInError says whether the error state or a restart with the cloud's
// copy must follow.
struct Failure {
    const char* service;
    const char* call;
    int spared;
    bool endsInError;
};

class FailingCallTest : public AccountTest, public testing::WithParamInterface<Failure> {};

// The second device logs in and asks for the cloud copy. Whichever call fails, it ends with one copy whole.
TEST_P(FailingCallTest, LosesNothingAndLeavesNoScreenStuck) {
    const Failure& failure = GetParam();
    StartWithGold("first", 500);
    Faults().Fail("backend", "SetDisplayName");  // so that the next login publishes the profile again
    LogInAndLink("Ada");
    StartWithGold("second", 70);
    // Armed only after the second device has started, so the count of spared calls begins with the
    // login.
    Faults().Fail(failure.service, failure.call, failure.spared);

    LogIn("Ada");
    play->Wait(2);
    // Some failures end the login before the question comes up, so the button is tapped only if it
    // is there.
    if (play->CanTap("btnCloud")) play->Tap("btnCloud");
    failure.endsInError ? LeaveByTheErrorState() : AwaitRestart();
    // An error leaves the device its own 70; otherwise it has the cloud's 500. A mixture is never
    // right.
    EXPECT_EQ(Gold(), failure.endsInError ? 70 : 500);
    // Reads the database directly, past the failing service. Exactly one GOLD row may exist, and
    // it must still be 500.
    EXPECT_THAT(Database(files.Path() / "backend.db").Run("SELECT value FROM user_data WHERE key = 'GOLD'"),
                testing::ElementsAre(testing::ResultOf([](const SqlRow& row) { return row.Text(0); }, "500")));
}

// Failures in the picture, the profile, the upload or the leaderboards do not stop a restore;
// those in choosing, naming, logging in or reading the data do. The spared count is part of the
// test name because GetUserData appears twice and names must be unique.
INSTANTIATE_TEST_SUITE_P(
    Each, FailingCallTest,
    testing::Values(Failure{"login", "ChooseAccount", 0, true}, Failure{"login", "QueryName", 0, true},
                    Failure{"login", "QueryPicture", 0, false}, Failure{"backend", "LogIn", 0, true},
                    Failure{"backend", "GetUserData", 0, true}, Failure{"backend", "GetUserData", 1, true},
                    Failure{"backend", "UpdateUserData", 0, false}, Failure{"backend", "SetDisplayName", 0, false},
                    Failure{"backend", "SetAvatarUrl", 0, false}, Failure{"backend", "GetLeaderboard", 0, false},
                    Failure{"backend", "GetLeaderboardAround", 0, false}),
    [](const auto& info) { return fmt::format("{}_{}", info.param.call, info.param.spared); });

}  // namespace
}  // namespace game
