#pragma once

#include "foundation/popups/SingletonPopup.h"

namespace game {

// The older profile popup: the player's id, a name field and the way to the avatars. It stores nothing.
class PopupProfile final : public SingletonPopup<PopupProfile> {
public:
    void OnCreate() override;
    void Show();
    void RefreshId();
};

// The avatars, ten for each unit type that is unlocked. The choice is only marked.
class PopupChooseAvatar final : public SingletonPopup<PopupChooseAvatar> {
public:
    void Configure(const Config& fields) override { fields.Read("skins", skins_); }
    void Show();
    void Hide() override;

private:
    void Select(int id);

    std::vector<std::string> skins_;  // the ten in which each type is offered
    std::map<int, View*> listAvatar;
};

}  // namespace game
