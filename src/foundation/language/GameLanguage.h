#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Singleton.h"
#include "units/UnitType.h"

namespace game {

// A language that the player can choose. The theme's fonts serve all of them.
struct LanguageAsset {
    std::string name;
    std::string lang_code;

    static LanguageAsset FromConfig(const Config& fields);
};

// Every text that the player reads, by key, in the chosen language or else the device's.
class GameLanguage : public Singleton<GameLanguage> {
public:
    Event<> evtChangeFont;  // the language has been set; labels that show a key follow it

    // "empty!!", and a log line, for a key that the language lacks.
    static std::string Get(std::string_view key);
    static bool Has(std::string_view key);

    static std::string LocalizeUnitName(UnitSkin skin, UnitType type);
    static std::string LocalizeSetSkin(std::string_view element);

    // A code without texts leaves the present ones in place.
    void SetLanguage(const std::string& lang_code);
    const std::string& CurrLangCode() const { return crr_lang_code; }
    bool DefaultLanguage() const { return crr_lang_code == default_code; }
    const std::vector<LanguageAsset>& Languages() const { return langs; }

    void Configure(const Config& fields) override;
    void OnCreate() override;

private:
    using Texts = std::map<std::string, std::string, std::less<>>;

    void LoadTexts();

    std::vector<LanguageAsset> langs;
    std::string default_code = "EN";
    std::string crr_lang_code;
    std::map<std::string, Texts, std::less<>> dictionaryLang;
    const Texts* dictHash = nullptr;
};

// The text of `key` with its "{0}", "{1}"... filled in.
template <class... Args>
std::string Localize(std::string_view key, const Args&... arguments) {
    if constexpr (sizeof...(Args) == 0) {
        return GameLanguage::Get(key);
    } else {
        return Format(GameLanguage::Get(key), arguments...);
    }
}

}  // namespace game
