/*
 * Follows a table from text to typed rows: CSV is split into named cells, JSON files are read into
 * rows, and rows are turned into structs. A table that is not at hand is fetched as CSV from a
 * local server and kept as JSON. Bad input ends in a log entry and a default or empty result, not
 * in a failure.
 */
#include "foundation/data/CSVOnlineReader.h"
#include "foundation/data/Table.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace game {
namespace {

using Rows = std::vector<Row::Cells>;

Rows CellsOf(const Table& table) {
    Rows rows;
    for (const Row& row : table) rows.push_back(row.AllCells());
    return rows;
}

TEST(CsvTest, ReadsQuotesLineEndsAndRaggedLines) {
    // A line end after the last row opens one more row with a single empty cell. Columns that a
    // line lacks are left out, cells beyond the header are dropped, and of two columns with one
    // name the first counts.
    const std::pair<std::string, Rows> cases[] = {
        {"", {}},
        {"id,name\n1,Sword\n", {{{"id", "1"}, {"name", "Sword"}}, {{"id", ""}}}},
        {"id,name\r\n1,\"a,\nb\"", {{{"id", "1"}, {"name", "a,\nb"}}}},
        {"id\n\"a\"\"b\"\"c\"", {{{"id", "a\"b\"c"}}}},
        {"id,id\n1,2,3", {{{"id", "1"}}}},
    };
    for (const auto& [text, rows] : cases) EXPECT_EQ(CellsOf(CSVOnlineReader::ReadNew(text)), rows) << text;
    // Read differs from ReadNew: the later of two equal columns counts, so id is 2, and the row
    // with an empty first cell is left out.
    EXPECT_EQ(CellsOf(CSVOnlineReader::Read("\"id\",id\r\n1,2\r\n,3")), (Rows{{{"id", "2"}}}));
}

using TableTest = EngineTest;

struct Price {
    // None of the test's rows has a price of -1, so a -1 in the result marks a row that gave no
    // price.
    int gold = -1;

    Price() = default;
    explicit Price(const Row& row) : gold(row.Int("gold")) {}
};

TEST_F(TableTest, AMalformedRowIsNamedAndKeepsItsPlace) {
    files.Write("Data/Prices.txt", R"([{"gold": "5"}, {"gold": "lots"}, {}, {"gold": "7"}])");
    const Log::Capture log;
    std::vector<int> prices;
    for (const Price& price : LoadTable<Price>("Prices")) prices.push_back(price.gold);
    EXPECT_THAT(prices, testing::ElementsAre(5, -1, -1, 7));
    // Rows are counted from 1 in the log, so "lots" is in row 2.
    EXPECT_TRUE(log.Contains("Data/Prices.txt, row 2, \"gold\""));
}

TEST_F(TableTest, ABrokenFileIsLoggedAndHasNoRows) {
    // In turn: nothing, a text cut short, an object instead of a list, a row that is no object,
    // and a cell that holds a list.
    for (const char* text : {"", "[{\"gold\": ", "{}", "[3]", R"([{"gold": []}])"}) {
        files.Write("Data/Prices.txt", text);
        const Log::Capture log;
        EXPECT_TRUE(ReadTable("Prices").empty()) << text;
        EXPECT_TRUE(log.Contains("Prices")) << text;
    }
}

TEST_F(TableTest, AMissingTableIsFetchedAndKeptButAnErrorPageIsNot) {
    const LoopbackServer server({
        {"/spreadsheets/d/doc/export?format=csv&id=doc&gid=1", LoopbackServer::Answer(200, "gold\r\n12")},
        {"/spreadsheets/d/doc/export?format=csv&id=doc&gid=2", LoopbackServer::Answer(500, "<html>\n<p>Sorry")},
    });
    files.Write("Templates/Spreadsheet.json",
                R"({"docID": "doc", "sheetID": {"Prices": 1, "Down": 2}, "address": ")" + server.Url("") + "\"}");
    // A file that is there but empty counts as missing, so it is fetched.
    files.Write("Data/Prices.txt", "");

    EXPECT_EQ(CellsOf(ReadTable("Prices")), (Rows{{{"gold", "12"}}}));
    EXPECT_EQ(resources.Read("Data/Prices.txt"), "[\n{\"gold\":\"12\"}\n]\n");
    EXPECT_TRUE(ReadTable("Down").empty());
    // Nothing is kept of the failed answer, so the error page cannot be read as a table later.
    EXPECT_FALSE(resources.Find("Data/Down.txt"));
}

}  // namespace
}  // namespace game
