/*
 * Fills the profile popup with the player's id, and the avatar chooser with a row for each pairing
 * of a trainable type and a skin. Closing the chooser refreshes the profile popup if there is one.
 */
#include "online/older/PopupProfile.h"

#include "battle/stats/Character.h"
#include "engine/ui/Widgets.h"
#include "foundation/data/DataManager.h"
#include "foundation/language/GameLanguage.h"
#include "online/backend/PlayFapManager.h"
#include "units/UnitType.h"

namespace game {
namespace {

constexpr Color kChosenBorder{103 / 255.0f, 1, 186 / 255.0f};
constexpr Color kNoBorder{0, 0, 0, 0};

}  // namespace

void PopupProfile::OnCreate() {
    OnTap("btnAvatar", [] { PopupChooseAvatar::Instance().Show(); });
    OnTap("btnUpdateName", [this] {
        if (!Trim(Get<TextField>("inputName").Text()).empty()) RefreshId();
    });
}

void PopupProfile::Show() {
    BasePopup::Show();
    RefreshId();
}

void PopupProfile::RefreshId() {
    SetPlainText("tvID", Localize("player_id") + ": " + PlayFapManager::Instance().ID);
}

void PopupChooseAvatar::Show() {
    if (IsShowed()) return;
    int id = 0;
    // Ids run on over locked types too, since their rows are hidden rather than left out. An
    // avatar's id therefore does not shift when a type is unlocked: with ten skins, the third skin
    // of the second type is 12.
    for (const UnitType type : kTrainableTypes) {
        for (const std::string& skin : skins_) {
            View& item = AddRow("scroll", "online/older/ItemAvatarProfile");
            item.SetSprite("imgAvatar", fmt::format("portraits/{}/{}", skin, EnumName(type)));
            item.SetVisible("", DataManager::Instance().Character(type).IsUnlocked());
            item.OnTap("", [this, id] { Select(id); });
            // The row is kept under the id that its tap passes, so Select can find the one to
            // mark.
            listAvatar[id++] = &item;
        }
    }
    Select(0);
    BasePopup::Show();
}

void PopupChooseAvatar::Hide() {
    BasePopup::Hide([] {
        if (PopupProfile* profile = PopupProfile::Existing()) profile->RefreshId();
    });
}

void PopupChooseAvatar::Select(int id) {
    for (const auto& [each, item] : listAvatar) item->SetColor("imgBorder", each == id ? kChosenBorder : kNoBorder);
}

}  // namespace game
