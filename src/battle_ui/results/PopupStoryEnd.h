#pragma once

#include "foundation/popups/SingletonPopup.h"

namespace game {

// Congratulates the player on the end of the story, and leads home.
class PopupStoryEnd : public SingletonPopup<PopupStoryEnd> {
public:
    void Show();

    void OnCreate() override;

private:
    void Close();
};

}  // namespace game
