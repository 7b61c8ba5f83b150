#pragma once

#include <memory>

#include "battle/stats/Player.h"
#include "engine/ui/View.h"
#include "foundation/Prelude.h"

namespace game {

// One card of the conquer lobby: an opponent's picture, name and power, or the player's own. A beaten opponent
// raises the white flag and cannot be chosen until the next refresh.
class PlayerItemPvP : public View {
public:
    int ID = 0;  // the number under which the card keeps its opponent
    std::shared_ptr<Player> player;

    // A new opponent, saved for this card, that appears at once.
    void Create();

    // The opponent kept for this card, with its talents drawn again; a new one when nothing readable is kept.
    void GetCurrentOpponent();

    // Shrinks, and comes back with `next`, which has already been saved for the card.
    void ResetAndCreateNewOpponent(std::shared_ptr<Player> next);

    // Shows an opponent and brings the card up.
    void ShowOpponent(std::shared_ptr<Player> opponent);

    void SetupPlayerInfomation();
    void EnableInteractable(bool value) { SetEnabled("button", value); }

    void OnCreate() override;

private:
    void OnClick();
    void Appear();

    Task bobbing_;
};

}  // namespace game
