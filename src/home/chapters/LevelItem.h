#pragma once

#include <array>
#include <string>

#include "engine/core/Color.h"
#include "engine/ui/View.h"
#include "foundation/Prelude.h"

namespace game {

// One level's medallion on a chapter map: it shows whether the level is locked, won or next, and the stars of the
// difficulties won, and opens the level's confirm popup. Its level and its boss are set on the layout.
class LevelItem : public View {
public:
    static constexpr int kStarSlots = 3;

    int chapter = 1;
    int level = 1;  // counted across chapters
    bool isMiniBoss = false;
    bool isFinalBoss = false;
    int star = 0;  // difficulties won

    bool IsBossLevel() const { return isMiniBoss || isFinalBoss; }

    // The difficulty that the confirm popup opens on, from 1.
    int nextStar() const { return star >= 2 ? kStarSlots : star + 1; }

    void OnLevelItemClick() const;

    // Lights every star slot, for the chapter guide.
    void DisplayStarForTutorial() const;

    void Configure(const Config& fields) override;
    void OnCreate() override;
    void OnStart() override;

private:
    static constexpr float kEarnedStarScale = 1.12f;

    void ShowStars() const;

    std::array<std::string, 2> sprites{};      // the face of a won level, of the next level
    std::array<std::string, 3> starSprites{};  // empty, earned, lit by the guide
    std::array<Color, 3> textColors{};         // locked, won, next
};

}  // namespace game
