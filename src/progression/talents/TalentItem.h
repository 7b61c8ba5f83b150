#pragma once

#include <string>

#include "engine/ui/View.h"
#include "foundation/Prelude.h"

namespace game {

class Character;
class TalentInfo;
struct TalentData;

// One row of the talent list. Its talent is locked, for sale, bought or equipped, and it shows the one button that
// fits.
class TalentItem : public View {
public:
    // `unit` is the row that holds the slots.
    void InitData(const TalentData& talent, const Character& unit, const std::string& icon);

    void OnCreate() override;

private:
    TalentInfo& Panel() const;
    void OnUnlockClick();

    // By id, looked up afresh: the popup outlives the scene, and with it the talent table, that it was made in.
    const TalentData& Talent() const;

    int talentId_ = 0;
};

}  // namespace game
