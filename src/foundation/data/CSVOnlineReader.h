#pragma once

#include <string_view>

#include "foundation/data/Table.h"

// Reads the CSV export of the spreadsheet in which the tables are written.
namespace game::CSVOnlineReader {

// Downloads sheet `gid` of the document `sheet` from the service at `address`, and waits for it. A request that
// fails gives no rows.
Table ReadGSheet(std::string_view address, std::string_view sheet, int gid);

// The first line names the columns. Commas and line breaks inside quotes belong to the cell.
Table ReadNew(std::string_view data);

// The same for text without quoting. Lines whose first cell is empty are left out.
Table Read(std::string_view data);

}  // namespace game::CSVOnlineReader
