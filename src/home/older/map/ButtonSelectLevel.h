#pragma once

#include <string>
#include <vector>

#include "foundation/Prelude.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

// The state of a flag on the level map.
enum class TypeButton { None, Won, Playing, End };

// One level on the older level map: a pole with its banner, the sword of the level to play, the statue of a chapter's
// end, its stars and the footprints that lead to it from the flag before.
class ButtonSelectLevel : public Component {
public:
    static constexpr char kPassLevelKey[] = "PASS_LEVEL_{}_{}";  // the map level, from 0, won in that difficulty
    static constexpr int kStars = 3;

    int id = 0;
    TypeButton typeButton = TypeButton::None;
    bool canClick = true;
    bool isBlock = false;       // a tutorial keeps this flag from answering
    bool wasHasStatue = false;  // a chapter ends here
    std::string playClip = "ui/tab";

    void Configure(const Config& fields) override;
    void OnCreate() override;

    // Draws the flag for a player who has cleared `highestLevel` map levels.
    void CheckStatus(int highestLevel);

    // The footprints show again, one after another.
    void WalkFootsteps();

    // Pole colours: white where the flag can be played, grey where it cannot or while it is held down.
    void SetPoleColor(bool white);

    // The pointer came down on the flag or went up again.
    void OnPointerDown();
    void OnPointerUp();

    Node& stepParentTrans() const { return GetNode().Child("footsteps"); }

private:
    void ShowStars(int highestLevel);
    void SetShown(std::string_view part, bool shown) const { GetNode().Child(part).SetActive(shown); }
    void ShowFootsteps(bool shown) const;

    SpriteRenderer* flagPole = nullptr;
    std::string flagPoleNormal = "map/pole";
    std::string flagPoleRed = "map/pole_red";
    Task walk_;
};

}  // namespace game
