/*
 * Checks that settings kept in a folder survive restarts, damaged files, a full disk and a killed
 * process. Constructing a Profile stands for starting the game, and its destruction writes what is
 * still unsaved. A folder admits one Profile at a time, so each must be gone before the next
 * opens. Once a profile is provided to the world, passing frames save it. The disk and kill tests
 * rely on POSIX limits, signals and fork.
 */
#include <csignal>
#include <fstream>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/storage/Profile.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

class ProfileTest : public EngineTest {
protected:
    // The temporary Profile lives until the end of the statement, so each call is a whole run of
    // the game.
    void SaveGold(int gold) { Profile(folder).GetSettings().SetInt("gold", gold); }
    int SavedGold() { return Profile(folder).GetSettings().GetInt("gold", -1); }

    const fs::path folder = files.Path() / "profile";
    const fs::path saveFile = folder / "settings.db";
};

TEST_F(ProfileTest, ValuesKeepTheirTypesOverRunsAndDeletionsHold) {
    // The length is given because the text holds a zero byte, at which it would otherwise end: 27
    // characters, the zero and the two bytes of "é" make 30.
    const std::string awkward("'); DROP TABLE settings; --\0é", 30);
    {
        Profile profile(folder);
        Settings& settings = profile.GetSettings();
        settings.SetInt("erased", 1);
        // Puts "erased" on disk first, so that DeleteAll has a stored value to remove.
        profile.Save();
        settings.DeleteAll();
        settings.SetInt("int", -7);
        settings.SetFloat("float", 2);
        settings.SetString("digits", "12");
        settings.SetString(awkward, awkward);
        settings.SetInt("deleted", 1);
        profile.Save();
        // Comes after the last Save, so closing the profile has to write this deletion.
        settings.DeleteKey("deleted");
    }
    Profile profile(folder);
    const Settings& settings = profile.GetSettings();
    EXPECT_EQ(settings.All(), (Settings::Values{{"int", -7}, {"float", 2.0f}, {"digits", "12"}, {awkward, awkward}}));
    // A string of digits stays a string: asking for an int gives the default, not 12.
    EXPECT_EQ(settings.GetInt("digits", 5), 5);
}

TEST_F(ProfileTest, ADamagedFileIsSetAsideAndTheLastGoodStartIsUsed) {
    const std::vector<Action> damages = {
        [&] { files.Write("profile/settings.db", std::string(9000, 'x')); },
        [&] { fs::resize_file(saveFile, 0); },
        [&] { fs::resize_file(saveFile, fs::file_size(saveFile) / 2); },
        [&] { std::fstream(saveFile).seekp(4096) << std::string(100, '\xff'); },
    };
    int round = 0;
    for (const Action& damage : damages) {
        SaveGold(++round);
        // This second run starts with the round's number on disk, and that start is what recovery
        // returns to. In round 3 the file holds 1000 when it is damaged, and 3 comes back.
        SaveGold(1000);
        damage();
        // Measured before SavedGold opens the profile, since opening moves the damaged file aside.
        const auto size = fs::file_size(saveFile);
        EXPECT_EQ(SavedGold(), round);
        EXPECT_EQ(fs::file_size(folder / fmt::format("settings.db.damaged-{}", round)), size);
    }

    files.Write("profile/settings.db", "both");
    files.Write("profile/settings.last-good.db", "are broken");
    EXPECT_EQ(SavedGold(), -1);
}

TEST_F(ProfileTest, AFolderThatIsHeldOrCannotBeWrittenIsRefused) {
    const Profile first(folder);
    EXPECT_THAT([&] { Profile second(folder); }, ThrowsMessage<StorageError>(HasSubstr("another running game")));
    EXPECT_THAT([&] { Profile inFile(saveFile / "x"); }, ThrowsMessage<StorageError>(HasSubstr("cannot be written")));
}

TEST_F(ProfileTest, AFullDiskIsReportedOnceAndNothingIsLostWhenItHasRoomAgain) {
    SaveGold(1);
    Profile profile(folder);
    profile.ProvideTo(world);
    // Reads the database directly, as a second Profile would be refused. "gold" sorts before
    // "large", so it is row 0.
    const auto goldOnDisk = [&] { return Database(saveFile).Run("SELECT value FROM settings ORDER BY key")[0].Int(0); };

    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    const rlimit full{64 * 1024, roomy.rlim_max};
    // Writing past the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets
    // the write fail with an error instead.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    const Log::Capture log;
    setrlimit(RLIMIT_FSIZE, &full);
    The<Settings>().SetInt("gold", 2);
    The<Settings>().SetString("large", std::string(200'000, 'x'));
    Pass(5);
    // The limit holds for the whole process, so it is lifted before anything else is written.
    setrlimit(RLIMIT_FSIZE, &roomy);
    std::signal(SIGXFSZ, handler);

    EXPECT_THAT(log.Text(), testing::MatchesRegex("[^\n]*cannot be saved[^\n]*\n"));
    // The new gold would have fitted by itself, but it is saved together with the large text or
    // not at all.
    EXPECT_EQ(goldOnDisk(), 1);
    Pass(5);
    EXPECT_EQ(goldOnDisk(), 2);
}

TEST_F(ProfileTest, AProcessKilledAtAnyMomentLeavesWholeFrames) {
    // Runs in the child until it is killed. The three values change within one frame, so a save
    // that splits a frame shows up as a mismatch.
    const auto buyLevelsForEver = [&](int signal) {
        Profile profile(folder);
        profile.ProvideTo(world);
        for (bool first = true;; first = false) {
            const int level = The<Settings>().GetInt("level") + 1;
            The<Settings>().SetInt("gold", -level);
            The<Settings>().SetString("history", std::string(20'000, static_cast<char>('a' + level % 26)));
            The<Settings>().SetInt("level", level);
            Step();
            if (first) close(signal);
        }
    };

    Random random;
    int reached = 0;
    for (int round = 0; round < 30; ++round) {
        std::array<int, 2> firstFrame{};
        ASSERT_EQ(pipe(firstFrame.data()), 0);
        const pid_t child = fork();
        if (child == 0) buyLevelsForEver(firstFrame[1]);
        // The parent's copy of the write end must go, or the read below would never see the end of
        // the pipe.
        close(firstFrame[1]);

        // Every other round strikes while the profile is still being opened.
        const bool waits = round % 2 == 0;
        char unused = 0;
        if (waits) {
            // No byte is ever sent: the read returns 0 when the child closes its end after its
            // first frame.
            ASSERT_EQ(read(firstFrame[0], &unused, 1), 0);
        }
        usleep(random.Int(0, 4000));
        kill(child, SIGKILL);
        // Waits until the child is really gone, and its hold on the folder with it, before the
        // profile is opened here.
        waitpid(child, nullptr, 0);
        close(firstFrame[0]);

        Profile profile(folder);
        const Settings& saved = profile.GetSettings();
        const int level = saved.GetInt("level");
        // After a wait at least one new frame must be on disk. Round 0 waits, so later rounds
        // always find a saved level.
        ASSERT_GE(level, reached + (waits ? 1 : 0));
        ASSERT_EQ(saved.GetInt("gold"), -level);
        // At level 27, for example, gold is -27 and the history is all "b", as 27 % 26 is 1.
        ASSERT_EQ(saved.GetString("history"), std::string(20'000, static_cast<char>('a' + level % 26)));
        reached = level;
    }
    EXPECT_FALSE(fs::exists(folder / "settings.db.damaged-1"));
}

}  // namespace
}  // namespace engine
