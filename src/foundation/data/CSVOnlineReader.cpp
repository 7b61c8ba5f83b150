/*
 * Turns spreadsheet text into table rows in two stages: the text is cut into lines of cells, and
 * then each cell is paired by position with the name in the header. ReadGSheet() downloads the
 * text and hands it to ReadNew(), which understands quotes, while Read() cuts at each comma and
 * line break.
 */
#include "foundation/data/CSVOnlineReader.h"

#include <algorithm>

#include "engine/net/Http.h"

namespace game::CSVOnlineReader {
namespace {

using Line = std::vector<std::string>;

constexpr std::string_view TRIM_CHARS = "\"\r";

std::string TrimCell(std::string_view cell) {
    const auto first = cell.find_first_not_of(TRIM_CHARS);
    if (first == std::string_view::npos) return {};
    return std::string(cell.substr(first, cell.find_last_not_of(TRIM_CHARS) - first + 1));
}

std::vector<Line> SplitQuoted(std::string_view data) {
    // The added line feed closes the last line, and it lets the loop look one character past a
    // quote that ends the data.
    const std::string text = std::string(data) + '\n';
    std::vector<Line> lines;
    Line line;
    std::string cell;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char character = text[i];
        // A doubled quote stands for one literal quote, so this test must come before the one that
        // toggles. An empty cell written as "" also lands here, and TrimCell() then removes the
        // single quote it leaves.
        if (character == '"' && text[i + 1] == '"') {
            cell += text[++i];
        } else if (character == '"') {
            quoted = !quoted;
        } else if (quoted || (character != ',' && character != '\n')) {
            cell += character;
        } else {
            line.push_back(TrimCell(std::exchange(cell, {})));
            if (character == '\n') lines.push_back(std::exchange(line, {}));
        }
    }
    return lines;
}

enum class Repeats { KeepFirst, KeepLast };

// Cells beyond the header are dropped.
Row NameCells(const Line& header, const Line& line, Repeats repeats) {
    Row::Cells cells;
    for (std::size_t i = 0; i < std::min(header.size(), line.size()); ++i) {
        const auto earlier = std::ranges::find(cells, header[i], &Row::Cells::value_type::first);
        if (earlier == cells.end()) {
            cells.emplace_back(header[i], line[i]);
        } else if (repeats == Repeats::KeepLast) {
            earlier->second = line[i];
        }
    }
    return Row(std::move(cells));
}

}  // namespace

Table ReadGSheet(std::string_view address, std::string_view sheet, int gid) {
    const HttpResult answer =
        Download(fmt::format("{0}/spreadsheets/d/{1}/export?format=csv&id={1}&gid={2}", address, sheet, gid));
    if (answer.Succeeded()) return ReadNew(answer.body);
    Log::Error("[DATA] Sheet {0} could not be fetched: {1}", gid, answer.error);
    return {};
}

Table ReadNew(std::string_view data) {
    const std::vector<Line> lines = SplitQuoted(data);
    Table rows;
    for (std::size_t i = 1; i < lines.size(); ++i) rows.push_back(NameCells(lines[0], lines[i], Repeats::KeepFirst));
    return rows;
}

Table Read(std::string_view data) {
    std::string text(data);
    // Accepts either kind of line break. A pair of both becomes two breaks, and the empty line
    // between them cannot become a row, because its first cell is empty.
    std::ranges::replace(text, '\r', '\n');
    const std::vector<std::string> lines = Split(text, '\n');
    Line header = Split(lines[0], ',');
    std::ranges::transform(header, header.begin(), TrimCell);

    Table rows;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const Line line = Split(lines[i], ',');
        if (!line[0].empty()) rows.push_back(NameCells(header, line, Repeats::KeepLast));
    }
    return rows;
}

}  // namespace game::CSVOnlineReader
