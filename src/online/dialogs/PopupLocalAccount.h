#pragma once

#include "foundation/popups/SingletonPopup.h"
#include "services/embedded/Presenter.h"

namespace game {

// The embedded login's dialog: pick a local account or name a new one. Closing it in any other way cancels the login.
class PopupLocalAccount final : public SingletonPopup<PopupLocalAccount> {
public:
    void Show(const std::vector<std::string>& knownNames, services::Presenter::AccountChoice choose);

    void OnCreate() override;
    void OnDestroy() override { Call(choose_, choice_); }

private:
    std::string TypedName() const;
    void Choose(const std::string& name);

    services::Presenter::AccountChoice choose_;
    std::optional<std::string> choice_;
};

}  // namespace game
