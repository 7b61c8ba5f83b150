#pragma once

#include <string>
#include <vector>

#include "foundation/popups/SingletonPopup.h"

namespace game {

struct LanguageAsset;

// The sprite of a language's flag.
std::string FlagOf(const LanguageAsset& language);

// One language to choose from.
class LanguageItem : public View {
public:
    std::string lang_ID;

    void Init(const LanguageAsset& language);
    void Select() { Mark(true); }
    void Unselect() { Mark(false); }
    void OnSelfClick() const;

private:
    void Mark(bool selected);
};

// The language chooser. Confirming reloads the home scene in that language, under the settings popup.
class PopupLanguage : public SingletonPopup<PopupLanguage> {
public:
    void Show();
    void SetView(std::string id);
    void OnOKClick();

    void OnCreate() override;

private:
    std::vector<LanguageItem*> lstItem;
    std::string ID = "EN";
};

}  // namespace game
