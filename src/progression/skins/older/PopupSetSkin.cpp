/*
 * Fills the set popup from one skin, with its title, a figure of each trainable unit type and its
 * effect text, before it opens.
 */
#include "progression/skins/older/PopupSetSkin.h"

#include "engine/anim/Skeleton.h"
#include "foundation/language/GameLanguage.h"
#include "progression/skins/SkinData.h"
#include "progression/widgets/UnitCard.h"

namespace game {

void PopupSetSkin::Show(UnitSkin skin) {
    unitSkin = skin;

    SetPlainText("title", GameLanguage::LocalizeSetSkin(ToLower(EnumName(skin))));
    for (const UnitType type : kTrainableTypes) {
        PreviewUnit(Get<Skeleton>(fmt::format("unit{}/figure", EnumName(type))), type, skin);
    }
    const SkinProperty* row = SkinData::Instance().GetSkinProperty(skin);
    // A skin without a catalogue row shows an empty text.
    SetText("infoSet", row ? row->Description() : "");
    BasePopup::Show();
}

}  // namespace game
