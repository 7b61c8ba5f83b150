#pragma once

#include <string>
#include <string_view>

// Short ways to keep the cloud copy up to date. Nobody waits for them, and nothing leaves while logged out.
namespace game::Cloud {

// Sends one user-data value. `isLastUpdate` also stamps the time of the last change.
void Send(std::string_view key, std::string_view value, bool isLastUpdate = true);
void Send(std::string_view key, int value, bool isLastUpdate = true);

// Saves a small counter or a time text, and puts it into the synced map of its kind.
void SaveProgress(std::string_view key, int value);
void SaveTime(std::string_view key, std::string_view text);

bool IsLoggedIn();

}  // namespace game::Cloud
