/*
 * Takes an account name, typed or picked from a row, and delivers it when the dialog is destroyed.
 * Button, text field and rows all end in Choose, which just stores the name and hides; OnDestroy
 * then calls choose_ with it, or with no value when nothing was chosen.
 */
#include "online/dialogs/PopupLocalAccount.h"

#include "engine/ui/Widgets.h"

namespace game {

void PopupLocalAccount::OnCreate() {
    auto& field = Get<TextField>("accountName");
    field.changed.Subscribe(*this, [this] { SetEnabled("btnEnter", !TypedName().empty()); });
    field.submitted.Subscribe(*this, [this] { Choose(TypedName()); });
    OnTap("btnEnter", [this] { Choose(TypedName()); });
}

void PopupLocalAccount::Show(const std::vector<std::string>& knownNames, services::Presenter::AccountChoice choose) {
    choose_ = std::move(choose);
    SetVisible("known", !knownNames.empty());
    SetVisible("emblem", knownNames.empty());
    for (const std::string& name : knownNames) {
        const View& row = AddRow("accounts", "online/AccountRow");
        row.SetPlainText("name", name);
        row.OnTap("", [this, name] { Choose(name); });
    }
    BasePopup::Show();
    Get<TextField>("accountName").Focus();
}

std::string PopupLocalAccount::TypedName() const {
    return std::string(Trim(Get<TextField>("accountName").Text()));
}

void PopupLocalAccount::Choose(const std::string& name) {
    // Submitting from the field bypasses the disabled button, so empty names are refused here too.
    // While the dialog hides, the first choice stands.
    if (name.empty() || IsHiding()) return;
    choice_ = name;
    Hide();
}

}  // namespace game
