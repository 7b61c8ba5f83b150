/*
 * Plays several accounts against one backend and reads the boards back from the widgets. An
 * account is made by starting the game on a device of its own, linking a name and setting its
 * points; a later start stays on the device used last, so the last competitor is the player. Other
 * tests write rivals straight into the database, make the backend fail or serve pictures from a
 * local server.
 */
#include "engine/render/Sprite.h"
#include "foundation/player/PlayerData.h"
#include "online/backend/GetRemoteTexture.h"
#include "services/embedded/accounts/CoatOfArms.h"
#include "support/LoopbackServer.h"
#include "support/OnlineTest.h"

namespace game {
namespace {

using testing::ElementsAre;

class LeaderboardTest : public OnlineTest {
protected:
    void Compete(const std::string& name, int points) {
        // The points name the device, so two competitors need different points to be two players.
        Use(fmt::format("device {}", points));
        Start();
        LogInAndLink(name);
        PlayerData::Instance().SetRANKPOINT(points);
    }

    void OpenBoards() {
        play->Open("PopupPvpLeaderboard");
        // The player's own row appears once loading ends, on an empty board and after a failed
        // request too, so this wait suits all these outcomes.
        play->Until([&] { return play->IsShown("itemPlayerRank"); }, "the end of the loading", 5);
    }

    void CloseBoards() {
        Press("btnClose");
        play->Wait(1);
    }

    // The rows of the board that shows, and then the player's own.
    std::vector<std::string> Column(std::string_view label) {
        std::vector<std::string> texts;
        for (const WidgetReport& widget : play->Matches(label)) texts.push_back(widget.text);
        return texts;
    }

    std::string OwnRank() { return play->Widget("itemPlayerRank/tvRank").text; }
};

TEST_F(LeaderboardTest, TwoAccountsStandInOrderOnBothBoardsUnderTheirPlainNames) {
    Compete("<size=99>Ada", 30);
    Compete("Bea", 20);
    Start();
    OpenBoards();
    // Bea stands here twice: in her place on the board, and in the player's own row, which comes
    // last.
    EXPECT_THAT(Column("tvName"), ElementsAre("<size=99>Ada", "Bea", "Bea"));
    EXPECT_EQ(OwnRank(), "2");
    Press("tabWeekly");
    EXPECT_THAT(Column("tvScore"), ElementsAre("30", "20", "20"));
    CloseBoards();

    // Within the reload period the held list is shown; after it the honor board is fetched again.
    PlayerData::Instance().SetRANKPOINT(40);
    // The two board rows are the held ones, but the own row already shows 40.
    OpenBoards();
    EXPECT_THAT(Column("tvScore"), ElementsAre("30", "20", "40"));
    CloseBoards();
    play->GetCalendar().Advance(300);
    OpenBoards();
    EXPECT_THAT(Column("tvScore"), ElementsAre("40", "30", "40"));
    EXPECT_EQ(OwnRank(), "1");
    Press("tabWeekly");
    EXPECT_THAT(Column("tvScore"), ElementsAre("30", "20", "40"));
}

TEST_F(LeaderboardTest, ThePlayerIn51stPlaceSeesTheTopTenAndTheNeighbourhood) {
    Compete("Ada", 5);
    Database backend(files.Path() / "backend.db");
    for (std::int64_t rival = 0; rival < 50; ++rival) {
        backend.Run("INSERT INTO accounts (id, person, title) VALUES (?1, ?1, '')", {std::to_string(rival)});
        // Points run from 100 to 149, all above Ada's 5, which puts her 51st. With empty titles
        // the top row reads Player.
        backend.Run("INSERT INTO statistics VALUES ('Honor PvP', ?, ?)", {std::to_string(rival), 100 + rival});
    }
    Start();
    OpenBoards();
    // Ten top rows, 21 around the player and her own row make 32; the 21 are filled although
    // nobody stands below her.
    EXPECT_EQ(Column("tvName").size(), 10 + 21 + 1);
    EXPECT_EQ(Column("tvName").front(), "Player");
    EXPECT_EQ(Column("imgRank").size(), 3);
    EXPECT_EQ(OwnRank(), "51");
}

TEST_F(LeaderboardTest, AnEmptyBoardAndAFailedRequestEndTheLoading) {
    Compete("Ada", 0);
    OpenBoards();
    EXPECT_THAT(Column("tvName"), ElementsAre("Ada"));
    const std::string emptyNote = play->Widget("note").text;
    CloseBoards();

    Faults().Fail("backend");
    PlayerData::Instance().SetRANKPOINT(10);
    OpenBoards();
    EXPECT_NE(play->Widget("note").text, emptyNote);
    EXPECT_EQ(Saved().GetInt("RANK_POINT"), 10);
}

TEST_F(LeaderboardTest, OnlyAnImageFromAWebAddressIsAPicture) {
    Start();
    const std::string image = services::DrawCoatOfArms("Ada");
    const LoopbackServer server(
        {{"/image", LoopbackServer::Answer(200, image)}, {"/page", LoopbackServer::Answer(200, "<html/>")}});
    const auto fetch = [&](const std::string& url) {
        // This start value tells a callback that never ran from one that reported no picture with
        // an empty name.
        std::string sprite = "unanswered";
        const Task task = GetRemoteTexture::Get(World::Current().Root(), url, [&](const auto& name) { sprite = name; });
        while (task.IsRunning()) play->Step();
        return sprite;
    };
    EXPECT_EQ(FindSprite(fetch(server.Url("/image")))->size, Vec2(128));
    EXPECT_EQ(fetch(server.Url("/page")), "");
    // These are the same bytes that the server delivered as a picture, so here the address
    // decides, not the content.
    EXPECT_EQ(fetch("file://" + files.Write("image.png", image).string()), "");
}

}  // namespace
}  // namespace game
