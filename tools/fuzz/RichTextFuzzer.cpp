// Label texts come from the language table and from players' names: any of them must give spans.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/text/TextLayout.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::vector<std::string> sprites{"Icons/Gold", "Icons/Gem"};
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::size_t length = 0;
    for (const engine::TextSpan& span : engine::ParseRichText(text, 24, sprites)) {
        if (!(span.size > 0)) __builtin_trap();
        length += span.text.size();
    }
    if (engine::StripTags(text).size() != length || length > size) __builtin_trap();
    return 0;
}
