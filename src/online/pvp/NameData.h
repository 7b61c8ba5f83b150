#pragma once

#include <string>
#include <vector>

namespace game {

// The names that bots go by.
class NameData {
public:
    void Load();
    std::string GetRandomName() const;
    const std::vector<std::string>& Names() const { return nameData; }

private:
    std::vector<std::string> nameData;
};

}  // namespace game
