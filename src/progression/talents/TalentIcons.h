#pragma once

#include <string>
#include <vector>

namespace game {

// The ten pictures of talents, one for each place in a type's group of ten. Every type and the statue share them,
// so that the ten talents on one tab always look different from each other.
class TalentIcons {
public:
    // From Templates/TalentIcons.json, which must list exactly ten.
    static TalentIcons Load();

    const std::string& AtPosition(int position) const;

    // A slot knows only the id of its talent; ids run on from group to group, ten at a time.
    const std::string& OfTalent(int talentId) const;

private:
    std::vector<std::string> pictures_;
};

}  // namespace game
