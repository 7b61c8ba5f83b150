/*
 * Draws one flag of the map from its state and answers the pointer on it. CheckStatus is the
 * entry: it sets the number and stars, then shows the parts that belong to typeButton, and a
 * Playing flag also starts the footprints of the flag before it. A press opens the map's confirm
 * popup through SelecLevelManager. OnCreate has to run before any of this, since it finds the pole
 * that the drawing uses.
 */
#include "home/older/map/ButtonSelectLevel.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/storage/Settings.h"
#include "foundation/Const.h"
#include "foundation/sound/SoundManager.h"
#include "home/older/map/SelecLevelManager.h"

namespace game {
namespace {

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kGray{0.55f, 0.55f, 0.58f, 1};
constexpr char kYellowStar[] = "icons/star";
constexpr char kGrayStar[] = "icons/star_empty";

// The final flag draws its first star from its own win, since the count of levels cleared stops short of it.
constexpr int kFinalMapLevel = 17;

constexpr float kWalkDelaySeconds = 3.5f;
constexpr float kWalkDelayWhenStoppedSeconds = 0.2f;

float WalkSeconds(int steps) {
    return steps < 5 ? 0.5f : steps < 10 ? 1.0f : 1.5f;
}

// The key's presence alone means a win; its value is not read.
bool IsPassed(int level, int difficulty) {
    return The<Settings>().HasKey(fmt::format(ButtonSelectLevel::kPassLevelKey, level, difficulty));
}

}  // namespace

void ButtonSelectLevel::Configure(const Config& fields) {
    fields.ReadOptional("wasHasStatue", wasHasStatue);
    fields.ReadOptional("playClip", playClip);
}

void ButtonSelectLevel::OnCreate() {
    flagPole = &GetNode().Child<SpriteRenderer>("flagPole");
}

void ButtonSelectLevel::CheckStatus(int highestLevel) {
    GetNode().Child<TextRenderer>("number").text = std::to_string(id + 1);
    ShowStars(highestLevel);
    switch (typeButton) {
        case TypeButton::None:
            SetShown("flag", false);
            SetShown("sword", wasHasStatue);
            SetShown("statue", wasHasStatue);
            canClick = false;
            flagPole->SetSprite(flagPoleNormal);
            SetPoleColor(false);
            ShowFootsteps(false);
            break;
        case TypeButton::Won:
            SetShown("statue", wasHasStatue);
            SetShown("flag", !wasHasStatue);
            SetShown("sword", wasHasStatue);
            flagPole->SetSprite(flagPoleNormal);
            SetPoleColor(true);
            ShowFootsteps(true);
            break;
        case TypeButton::Playing:
            ShowFootsteps(false);
            SetShown("flag", false);
            SetShown("sword", true);
            SetShown("statue", wasHasStatue);
            flagPole->SetSprite(flagPoleRed);
            SetPoleColor(true);
            // Flag 5 sets off the prints of flag 4. Flags 0 and 1 set off none, and neither does a
            // flag drawn while no map exists.
            if (id >= 2)
                if (SelecLevelManager* map = SelecLevelManager::Existing()) map->Flag(id - 1).WalkFootsteps();
            break;
        case TypeButton::End:
            ShowFootsteps(false);
            SetShown("flag", false);
            SetShown("sword", true);
            SetShown("statue", false);
            flagPole->SetSprite(flagPoleRed);
            SetPoleColor(true);
            break;
    }
}

// With 5 levels cleared, flags 0 to 4 have a yellow first star, flag 5 shows grey where nothing is
// won, and flag 6 hides its stars. The other two stars come from the wins saved for difficulties 1
// and 2.
void ButtonSelectLevel::ShowStars(int highestLevel) {
    const bool firstWon = id == kFinalMapLevel ? IsPassed(id, 0) : id < highestLevel;
    const bool won[kStars] = {firstWon, IsPassed(id, 1), IsPassed(id, 2)};
    for (int star = 0; star < kStars; ++star) {
        Node& image = GetNode().Child(fmt::format("star{}", star));
        image.Get<SpriteRenderer>().SetSprite(won[star] ? kYellowStar : kGrayStar);
        image.SetActive(id <= highestLevel);
    }
}

void ButtonSelectLevel::ShowFootsteps(bool shown) const {
    for (const auto& marker : stepParentTrans().Children()) marker->SetActive(shown);
}

void ButtonSelectLevel::WalkFootsteps() {
    // A Won flag already shows its prints, so they are hidden first to appear one by one.
    ShowFootsteps(false);
    const auto& markers = stepParentTrans().Children();
    const int steps = static_cast<int>(markers.size());
    // Without prints there is nothing to walk, and the interval below would divide by zero.
    if (steps == 0) return;
    const float delay = TimeScale() == 0 ? kWalkDelayWhenStoppedSeconds : kWalkDelaySeconds;
    const float interval = WalkSeconds(steps) / static_cast<float>(steps);
    // The lambda captures nothing and takes its values as parameters, because a coroutine keeps
    // copies of its parameters but not of the captures of a temporary lambda. The waits use real
    // time, so the walk also runs while the time scale is 0.
    walk_ = StartRoutine([](const ButtonSelectLevel& flag, float wait, float each) -> Routine {
        co_await RealSeconds(wait);
        for (const auto& marker : flag.stepParentTrans().Children()) {
            marker->SetActive(true);
            co_await RealSeconds(each);
        }
    }(*this, delay, interval));
}

void ButtonSelectLevel::SetPoleColor(bool white) {
    flagPole->color = white ? kWhite : kGray;
}

void ButtonSelectLevel::OnPointerDown() {
    if (!canClick || isBlock) return;
    SelecLevelManager& map = SelecLevelManager::Instance();
    if (!map.IsTutorialMaskForAnother(id)) SetPoleColor(false);
    if (id > map.FlagCount()) {
        id = map.highestBtn ? map.highestBtn->id : id;
        The<Settings>().SetInt(Const::COMPLETE_ALL_LEVEL, 1);
    }
    SoundManager::Instance().PlaySfxRewind(playClip);
    map.ShowPopupConfirm(id, 0);
    map.tempLevel = id;
}

void ButtonSelectLevel::OnPointerUp() {
    // The same test as for the press, so releasing over a flag that cannot be played leaves its
    // pole grey.
    if (canClick && !isBlock) SetPoleColor(true);
}

}  // namespace game
