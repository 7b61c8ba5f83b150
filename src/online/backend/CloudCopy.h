#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "services/Backend.h"

// The contract of the cloud copy: which keys it has, where each value comes from on the device, and where it goes back.
namespace game::CloudCopy {

using Keys = std::vector<std::string_view>;
using services::UserData;

// The device's values for these keys.
UserData Collect(const Keys& keys);

// The batches of a full upload, in order.
const std::vector<Keys>& Batches();

// The keys that tell two copies apart, and whether `cloud` has the device's value for each of them.
std::vector<std::string> SummaryKeys();
bool MatchesDevice(const UserData& cloud);

// Whether a copy has been stamped, as every complete one has.
bool HasStamp(const UserData& cloud);
void LogMissingStamp();

std::vector<std::string> RestoredKeys();

// Writes all of `cloud` to the device or, when any value of it is unsound, nothing.
bool Restore(const UserData& cloud);

}  // namespace game::CloudCopy
