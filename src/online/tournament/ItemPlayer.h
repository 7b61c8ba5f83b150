#pragma once

#include <memory>

#include "battle/stats/Player.h"
#include "engine/ui/View.h"
#include "foundation/Prelude.h"

namespace game {

// One place of the tournament bracket: a picture, a name and a power, a small figure standing on the card and the
// line to the next round. A place is undecided, taken by the player or an opponent, or beaten.
class ItemPlayer : public View {
public:
    // The figure's looks: undecided or beaten, the player, an opponent.
    enum class Figure { Undecided, Player, Opponent };

    std::shared_ptr<Player> playerInfo;

    void SetInfo(std::shared_ptr<Player> player, bool isPlayer);
    void SetUnknown();
    void SetDead();
    void SetLineColor(Color color);
    void SetInteractable(bool value);
    void SetBorderAnimation();

    void OnCreate() override;

private:
    void ShowInfo();
    void SetMarks(bool masked, bool skull, bool unknown, bool line);
    void SetAvatarBorderColor(Figure look);
};

}  // namespace game
