/*
 * Offers one row for each available language. A tap on a row hands its code to SetView, which only
 * remembers the choice and moves the highlight; the language changes when OK is tapped, which also
 * loads the home scene and opens the settings popup.
 */
#include "foundation/popups/PopupLanguage.h"

#include "foundation/Const.h"
#include "foundation/language/GameLanguage.h"
#include "foundation/popups/PopupSettings.h"

namespace game {
namespace {

constexpr float kUnselectedAlpha = 0.5f;

}  // namespace

std::string FlagOf(const LanguageAsset& language) {
    // The code is lowered to match the icon names: "EN" gives "icons/flag_en".
    return "icons/flag_" + ToLower(language.lang_code);
}

void LanguageItem::Init(const LanguageAsset& language) {
    lang_ID = GetNode().name = language.lang_code;
    SetText("dislay", language.name);
    SetSprite("flag", FlagOf(language));
    OnTap("", [this] { OnSelfClick(); });
}

void LanguageItem::OnSelfClick() const {
    PopupLanguage::Instance().SetView(lang_ID);
}

void LanguageItem::Mark(bool selected) {
    Child("dislay").alpha = selected ? 1 : kUnselectedAlpha;
    SetVisible("onSelect1", selected);
    SetVisible("onSelect2", selected);
}

void PopupLanguage::OnCreate() {
    for (const LanguageAsset& language : GameLanguage::Instance().Languages()) {
        lstItem.emplace_back(&AddRow<LanguageItem>("lstItem", "popups/LanguageItem"))->Init(language);
    }
    OnTap("btnOK", [this] { OnOKClick(); });
}

void PopupLanguage::Show() {
    BasePopup::Show();
    // Starts from the language in use, so OK without a tap on any row sets that same language
    // again.
    SetView(GameLanguage::Instance().CurrLangCode());
}

void PopupLanguage::SetView(std::string id) {
    ID = std::move(id);
    for (LanguageItem* item : lstItem) item->lang_ID == ID ? item->Select() : item->Unselect();
}

void PopupLanguage::OnOKClick() {
    GameLanguage::Instance().SetLanguage(ID);
    LoadScene(Const::SCENE_HOME);
    PopupSettings::Instance().Show();
    Hide();
}

}  // namespace game
