#pragma once

#include <string>

#include "engine/ui/View.h"
#include "foundation/Prelude.h"

namespace game {

// The box in which an adviser opens the battle: the layout "battle/LevelMessage". It is inactive while it is closed,
// and it moves on real time, since the battle is paused under it.
class LevelMessage : public View {
public:
    void Open(std::string text);
    void AllowConfirm();
    void Close();

    // Shows only the portrait `id`, counted from 1.
    void ShowSpeaker(int id) const;

private:
    Task motion_;
};

// The level message's confirm button.
class butttonScale : public View {
public:
    void OnCreate() override;

    void OnClick();  // a bounce, and nothing else
    static void HandleOnClick();
    void OnClickMessInGame();

private:
    void Bounce(float size, Action atLargest);
};

}  // namespace game
