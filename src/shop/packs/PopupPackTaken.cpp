/*
 * Runs a pack's grant and then tells the player which pack was taken, with its picture. Packs
 * known by a PackName get their text from the name key and their picture from the offer table,
 * while skin packs are chosen by number from a table here. Both ways end in Open, which shows the
 * popup.
 */
#include "shop/packs/PopupPackTaken.h"

#include <array>

#include "foundation/language/GameLanguage.h"

namespace game {
namespace {

struct SkinPackPicture {
    const char* sprite;
    const char* nameKey;
};

// Read by position: skin pack 1 is the first row. The numbers come from the skin pack table in
// PackGrants.cpp.
constexpr std::array kSkinPackPictures{
    SkinPackPicture{"packs/fire", "shop_fire_pack"},
    SkinPackPicture{"packs/stone", "shop_stone_pack"},
    SkinPackPicture{"packs/leaf", "shop_leaf_pack"},
    SkinPackPicture{"packs/diamond", "shop_diamond_pack"},
};

constexpr char kTakenNotice[] = "shop_pack_taken";

// The first row with this name that also has a picture wins; a row without one is passed over.
// With no match the result is empty, and Show then hides the picture.
std::string PictureOf(PackName name) {
    for (const Config& row : LoadTuning("shop/OfferPacks").Items()) {
        if (row.Get<PackName>("packName") == name && row.Has("picture")) return row.Get<std::string>("picture");
    }
    return {};
}

}  // namespace

void PopupPackTaken::OnCreate() {
    OnTap("btnOk", [this] { Hide(); });
}

void PopupPackTaken::Show(PackName name, const Action& grant) {
    // The grant must run here and not be kept for later, since TakePack hands over one that refers
    // to its own arguments.
    Call(grant);
    SetText("tvContent", Localize(kTakenNotice) + " " + Localize(PackNameKey(name)));
    const std::string picture = PictureOf(name);
    SetVisible("picture", !picture.empty());
    if (!picture.empty()) SetSprite("picture", picture);
    Open();
}

void PopupPackTaken::Show(const Action& grant, int skinPack) {
    Call(grant);
    // Checked before the table is read: 4 reads index 3, while 0 or 5 would fall outside it.
    if (skinPack >= 1 && skinPack <= std::ssize(kSkinPackPictures)) {
        const SkinPackPicture& shown = kSkinPackPictures[skinPack - 1];
        SetSprite("picture", shown.sprite);
        SetText("tvContent", Localize(kTakenNotice) + " " + Localize(shown.nameKey) + "!");
    }
    Open();
}

void PopupPackTaken::Open() {
    BasePopup::Show();
}

}  // namespace game
