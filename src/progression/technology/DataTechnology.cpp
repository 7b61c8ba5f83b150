#include "progression/technology/DataTechnology.h"

#include "foundation/saving/EnumMap.h"

namespace game {
namespace {

// Far above anything that play can reach, and low enough for the stat formulas not to overflow.
constexpr int kLargestCount = 1'000'000;

int ReadCount(const Config& saved, std::string_view key) {
    const int count = saved.Get(key, 0);
    if (count < 0 || count > kLargestCount) saved[key].Fail("out of range");
    return count;
}

}  // namespace

Json DataTechnology::ToJson() const {
    return {{"technology", technology}, {"amount", amount}, {"level", level}, {"max", max}, {"Amount", amount}};
}

DataTechnology DataTechnology::FromConfig(const Config& saved) {
    return {ReadEnumNumber<TechnologyType>(saved["technology"]), ReadCount(saved, "amount"), ReadCount(saved, "level"),
            ReadCount(saved, "max")};
}

}  // namespace game
