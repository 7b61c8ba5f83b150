/*
 * Loads named tables and gives checked access to their cells. ReadTable() takes the text from the
 * resource file or, when that yields nothing, from the spreadsheet, and both go through the same
 * JSON parser. Each row remembers its file and number, so that a bad cell can be traced through
 * Fail(). Errors of a whole file stop in ReadTable(), and those of a single row in ForEachRow().
 */
#include "foundation/data/Table.h"

#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>

#include "foundation/data/CSVOnlineReader.h"

namespace game {
namespace {

std::string FileOf(std::string_view table) {
    return fmt::format("Data/{}.txt", table);
}

Table ReadLocalData(std::string_view text, const std::string& file) {
    Table rows;
    for (const Config& row : Config::Parse(text, file).Items()) {
        Row::Cells cells;
        for (const auto& [column, cell] : row.Members()) {
            // Cells are kept as text, so a JSON number is written back out: 3 becomes "3". Rows
            // may thus hold numbers either bare or quoted.
            cells.emplace_back(column, cell.Value().is_number() ? cell.Value().dump() : cell.As<std::string>());
        }
        // The size is read before the row is added, so the first row of GameConfig is called
        // "Data/GameConfig.txt, row 1".
        rows.emplace_back(std::move(cells), fmt::format("{}, row {}", file, rows.size() + 1));
    }
    return rows;
}

// The form in which tables ship: a JSON array with one row a line.
std::string ToFileText(const Table& rows) {
    std::string text;
    for (const Row& row : rows) {
        Json object = Json::object();
        for (const auto& [column, cell] : row.AllCells()) object[column] = cell;
        // The opening bracket comes with the first row, so the list must not be empty, which
        // FetchFileText() sees to. The replace handler swaps bytes that are not valid UTF-8 for a
        // substitute character, where the default would throw.
        text += (text.empty() ? "[\n" : ",\n") + object.dump(-1, ' ', false, Json::error_handler_t::replace);
    }
    return text + "\n]\n";
}

// Fetches a table from the authors' spreadsheet and leaves it among the resources. Empty when that cannot be done.
std::string FetchFileText(std::string_view name) {
    const Config source = LoadTuning("Spreadsheet");
    const auto docID = source.Get<std::string>("docID");
    if (docID.empty() || !source["sheetID"].Has(name)) return {};

    const Table rows =
        CSVOnlineReader::ReadGSheet(source.Get<std::string>("address"), docID, source["sheetID"].Get<int>(name));
    if (rows.empty()) return {};

    std::string text = ToFileText(rows);
    std::ofstream(World::Current().resources.Folders().front() / FileOf(name)) << text;  // an installed copy may refuse
    Log::Info("[DATA] {0} load success {1}", name, rows.size());
    // Returned from memory and not read back, so the table is there for this run even if the file
    // could not be written.
    return text;
}

}  // namespace

const std::string* Row::Find(std::string_view column) const {
    const auto cell = std::ranges::find(cells_, column, &Cells::value_type::first);
    return cell == cells_.end() ? nullptr : &cell->second;
}

const std::string& Row::Text(std::string_view column) const {
    const std::string* cell = Find(column);
    if (!cell) Fail(column, "the column is missing");
    return *cell;
}

int Row::Int(std::string_view column) const {
    // The whole cell is passed as the piece, so full and partial cells share one check and one
    // message.
    return IntIn(column, Text(column));
}

float Row::Float(std::string_view column) const {
    return FloatIn(column, Text(column));
}

int Row::IntIn(std::string_view column, std::string_view piece) const {
    const auto number = ParseInt(piece);
    if (!number) Fail(column, fmt::format("\"{}\" is not a whole number", piece));
    return *number;
}

float Row::FloatIn(std::string_view column, std::string_view piece) const {
    const auto number = ParseFloat(piece);
    if (!number) Fail(column, fmt::format("\"{}\" is not a number", piece));
    return *number;
}

void Row::Fail(std::string_view column, std::string_view problem) const {
    throw ResourceError(fmt::format("{}, \"{}\"", place_, column), problem);
}

Table ReadTable(std::string_view name) {
    const Resources& resources = World::Current().resources;
    const std::string file = FileOf(name);
    try {
        std::string text = resources.Find(file) ? resources.Read(file) : "";
        if (text.empty()) text = FetchFileText(name);
        // Fetched text is parsed just like a file from disk, so a run that downloads sees the same
        // rows as one that reads the saved file.
        if (!text.empty()) return ReadLocalData(text, file);
        Log::Error("[DATA] {0} load failed", name);
    } catch (const ResourceError& error) {
        Log::Error("[DATA] {0}", error.what());
    }
    return {};
}

void ForEachRow(std::string_view name, const std::function<void(const Row&)>& take) {
    for (const Row& row : ReadTable(name)) {
        try {
            // Only a ResourceError is held back here; another exception ends the loop and reaches
            // the caller.
            take(row);
        } catch (const ResourceError& error) {
            Log::Error("[DATA] {0}", error.what());
        }
    }
}

}  // namespace game
