/*
 * Draws a level's medallion once, in OnStart, from what ChapterData records about it, and on a tap
 * hands the level to PopupConfirmChapter. The number of difficulties won drives both the stars
 * shown and the tab that the popup opens on. Configure fills fixed-size tables of sprites and
 * colours, which the other methods index by state.
 */
#include "home/chapters/LevelItem.h"

#include "battle/stats/BossData.h"
#include "home/chapters/PopupConfirmChapter.h"
#include "home/story/ChapterData.h"

namespace game {
namespace {

template <std::size_t N>
void ReadList(const Config& fields, std::string_view key, std::array<std::string, N>& list) {
    // The list must match the array exactly: the copy has no bound of its own, and the drawing
    // code indexes the slots by number.
    const auto items = fields.Get<std::vector<std::string>>(key);
    if (items.size() != N) fields[key].Fail(fmt::format("expected {} sprites", N));
    std::ranges::copy(items, list.begin());
}

std::string StarSlot(int index) {
    return fmt::format("stars/star{}", index);
}

}  // namespace

void LevelItem::Configure(const Config& fields) {
    fields.Read("chapter", chapter);
    fields.Read("level", level);
    fields.ReadOptional("isMiniBoss", isMiniBoss);
    fields.ReadOptional("isFinalBoss", isFinalBoss);
    ReadList(fields, "sprites", sprites);
    ReadList(fields, "starSprites", starSprites);
    const auto colors = fields.Get<std::vector<Color>>("textColors");
    if (colors.size() != textColors.size()) fields["textColors"].Fail("expected 3 colours");
    std::ranges::copy(colors, textColors.begin());
}

void LevelItem::OnCreate() {
    OnTap("button", [this] { OnLevelItemClick(); });
}

void LevelItem::OnStart() {
    // Three states come out of two questions: a record means won, no record but next means
    // playable, and neither means locked. A locked level's button is not touched here, so whether
    // it takes taps is up to the layout.
    const ChapterData& story = ChapterData::Instance();
    const bool next = story.IsHighestLevel(chapter, level);
    const LevelData* record = story.Get(chapter, level);

    SetText("levelDisplay", level);
    SetVisible("sword", false);
    if (next) {
        SetEnabled("button", true);
        if (!isFinalBoss) SetSprite("levelPanel", sprites[1]);
        if (!IsBossLevel()) SetColor("levelDisplay", textColors[2]);
        SetVisible("sword", !IsBossLevel());
    }
    // This runs after the step for the next level, so where both apply the won face and colour
    // replace the next ones, while the sword stays.
    if (!record) {
        if (!next && !IsBossLevel()) SetColor("levelDisplay", textColors[0]);
    } else {
        star = record->star;
        SetEnabled("button", true);
        if (!isFinalBoss) SetSprite("levelPanel", sprites[0]);
        if (!IsBossLevel()) SetColor("levelDisplay", textColors[1]);
    }
    ShowStars();
}

// Slots count from 0, so with star = 2 slots 0 and 1 are earned and enlarged, and slot 2 is empty
// at normal size.
void LevelItem::ShowStars() const {
    for (int slot = 0; slot < kStarSlots; ++slot) {
        const bool earned = slot < star;
        SetSprite(StarSlot(slot), starSprites[earned ? 1 : 0]);
        Child(StarSlot(slot)).scale = Vec2{earned ? kEarnedStarScale : 1.0f};
    }
}

void LevelItem::DisplayStarForTutorial() const {
    for (int slot = 0; slot < kStarSlots; ++slot) SetSprite(StarSlot(slot), starSprites[2]);
}

void LevelItem::OnLevelItemClick() const {
    const ChapterData& story = ChapterData::Instance();
    PopupConfirmChapter& popup = PopupConfirmChapter::Instance();
    // The final boss is asked about first, so a level with both flags set shows the chapter boss's
    // banner.
    if (isFinalBoss) {
        popup.Show(level, nextStar(), chapter, story.GetBossBannerBy(chapter));
    } else if (isMiniBoss) {
        popup.Show(level, nextStar(), chapter, story.GetMiniBossBannerBy(chapter));
    } else {
        popup.Show(level, nextStar(), chapter);
    }
    BossData::Instance().DetectBossLevel(chapter, level);
}

}  // namespace game
