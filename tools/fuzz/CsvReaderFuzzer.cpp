// Sheet exports, quoted or plain, must give rows or nothing: never a crash or a read past the text.
#include <cstdint>
#include <string_view>

#include "foundation/data/CSVOnlineReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const game::Table& table : {game::CSVOnlineReader::ReadNew(text), game::CSVOnlineReader::Read(text)}) {
        for (const game::Row& row : table) {
            for (const auto& [column, cell] : row.AllCells()) {
                if (!row.Has(column)) __builtin_trap();
            }
        }
    }
    return 0;
}
