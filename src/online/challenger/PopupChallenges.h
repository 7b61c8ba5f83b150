#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/popups/SingletonPopup.h"

namespace game {

class Player;

// A challenger with a name calls the player out; Play goes straight into a quick-match battle against them.
class PopupChallenges final : public SingletonPopup<PopupChallenges> {
public:
    using BasePopup::Hide;

    void Show(const std::string& nameData, Action onClose);
    void OnShow();
    void Close();
    void OnPlayClick();
    void Hide() override { Close(); }

    void Configure(const Config& fields) override;
    void OnCreate() override;
    void OnUpdate() override;

private:
    std::vector<std::string> flagSpriteList;
    std::string openSound;
    std::shared_ptr<Player> changllenger;
    Action onCloseAction;
    bool isClick = false;
};

}  // namespace game
