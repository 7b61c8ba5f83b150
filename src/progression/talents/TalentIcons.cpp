/*
 * Loads the shared talent pictures and picks one by list position or by talent id.
 */
#include "progression/talents/TalentIcons.h"

#include "foundation/Prelude.h"
#include "progression/talents/TalentGSheet.h"

namespace game {

TalentIcons TalentIcons::Load() {
    const Config file = LoadTuning("TalentIcons");
    TalentIcons icons;
    icons.pictures_ = file.As<std::vector<std::string>>();
    if (std::ssize(icons.pictures_) != TalentGSheet::kTalentsPerGroup) {
        file.Fail(fmt::format("expected {} pictures", TalentGSheet::kTalentsPerGroup));
    }
    return icons;
}

const std::string& TalentIcons::AtPosition(int position) const {
    return pictures_.at(position);
}

const std::string& TalentIcons::OfTalent(int talentId) const {
    // Ids 11 and 20 give positions 0 and 9. This matches the list's pictures only while ids rise
    // with unlock level inside a group.
    return AtPosition((talentId - 1) % TalentGSheet::kTalentsPerGroup);
}

}  // namespace game
