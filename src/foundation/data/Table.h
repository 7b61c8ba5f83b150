#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/Prelude.h"

namespace game {

// One row of a data table: texts by column name. A cell that is missing or is not what was asked for throws a
// ResourceError that names the table, the row and the column.
class Row {
public:
    using Cells = std::vector<std::pair<std::string, std::string>>;

    explicit Row(Cells cells, std::string place = "row") : cells_(std::move(cells)), place_(std::move(place)) {}

    bool Has(std::string_view column) const { return Find(column) != nullptr; }
    const std::string& Text(std::string_view column) const;
    int Int(std::string_view column) const;
    float Float(std::string_view column) const;

    // `fallback` stands in for a missing or empty cell.
    int Int(std::string_view column, int fallback) const { return IsBlank(column) ? fallback : Int(column); }
    float Float(std::string_view column, float fallback) const { return IsBlank(column) ? fallback : Float(column); }

    // A cell that holds an enumerator's name.
    template <Enum E>
    E Named(std::string_view column) const {
        const auto value = ParseEnum<E>(Text(column));
        if (!value) Fail(column, "expected the name of a " + std::string(TypeName<E>()));
        return *value;
    }

    // Numbers that are only a piece of the cell `column`.
    int IntIn(std::string_view column, std::string_view piece) const;
    float FloatIn(std::string_view column, std::string_view piece) const;

    [[noreturn]] void Fail(std::string_view column, std::string_view problem) const;

    const Cells& AllCells() const { return cells_; }

private:
    const std::string* Find(std::string_view column) const;
    bool IsBlank(std::string_view column) const { return !Has(column) || Text(column).empty(); }

    Cells cells_;
    std::string place_;
};

using Table = std::vector<Row>;

// The rows of Data/`name`.txt. A missing or empty file is fetched from the authors' spreadsheet when one is set up;
// a broken file is logged and has no rows.
Table ReadTable(std::string_view name);

// Hands each row to `take`. A row that `take` finds malformed is logged, and the rest follow.
void ForEachRow(std::string_view name, const std::function<void(const Row&)>& take);

// One T(row, extra...) for each row. A malformed row is logged and keeps its place as a T{}.
template <class T, class... Extra>
std::vector<T> LoadTable(std::string_view name, const Extra&... extra) {
    std::vector<T> records;
    ForEachRow(name, [&](const Row& row) {
        records.emplace_back();
        records.back() = T(row, extra...);
    });
    return records;
}

}  // namespace game
