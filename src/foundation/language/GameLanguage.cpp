/*
 * Loads the texts of every language from one table and answers lookups in the language that is
 * set. OnCreate loads before it chooses, since the choice is checked against the loaded texts.
 * SetLanguage then points dictHash at one language's texts, and Has and Get read through that
 * pointer.
 */
#include "foundation/language/GameLanguage.h"

#include <algorithm>

#include "engine/storage/Settings.h"
#include "foundation/data/Table.h"
#include "services/Device.h"

namespace game {
namespace {

constexpr char kLanguageKey[] = "SETTING_LANG";
constexpr char kKeyColumn[] = "KEY";

// Empty for a language that the game does not speak.
std::string CodeOf(services::SystemLanguage language) {
    switch (language) {
        using enum services::SystemLanguage;
        case English: return "EN";
        case Indonesian: return "ID";
        case Portuguese: return "BR";
        case Spanish: return "MX";
        case Vietnamese: return "VI";
        default: return "";
    }
}

}  // namespace

LanguageAsset LanguageAsset::FromConfig(const Config& fields) {
    return {fields.Get<std::string>("name"), fields.Get<std::string>("lang_code")};
}

void GameLanguage::Configure(const Config& fields) {
    fields.Read("langs", langs);
    fields.ReadOptional("default_code", default_code);
}

void GameLanguage::OnCreate() {
    LoadTexts();
    std::string code = The<Settings>().GetString(kLanguageKey);
    if (code.empty()) code = CodeOf(The<services::Device>().Language());
    // The saved choice goes before the device's language. A code without texts gives way to
    // default_code, as on a French device with nothing saved, where CodeOf returns an empty
    // string.
    SetLanguage(dictionaryLang.contains(code) ? code : default_code);
}

void GameLanguage::LoadTexts() {
    ForEachRow("LanguageData", [this](const Row& row) {
        const std::string& key = row.Text(kKeyColumn);
        for (const auto& [code, text] : row.AllCells()) {
            if (code != kKeyColumn) dictionaryLang[code].emplace(key, text);  // the first row of a key wins
        }
    });
}

void GameLanguage::SetLanguage(const std::string& lang_code) {
    crr_lang_code = lang_code;
    const auto texts = dictionaryLang.find(lang_code);
    if (texts == dictionaryLang.end()) return;
    // The pointer stays good because a std::map does not move its elements when others are added.
    dictHash = &texts->second;

    // A language that has texts but is not in `langs` is used from here on, yet neither saved nor
    // announced.
    if (std::ranges::find(langs, lang_code, &LanguageAsset::lang_code) == langs.end()) return;
    The<Settings>().SetString(kLanguageKey, lang_code);
    evtChangeFont.Raise();
}

bool GameLanguage::Has(std::string_view key) {
    const Texts* texts = Instance().dictHash;
    return texts && texts->contains(key);
}

std::string GameLanguage::Get(std::string_view key) {
    // Has also covers the time before any language is set, when dictHash is null and must not be
    // followed.
    if (Has(key)) return Instance().dictHash->find(key)->second;
    Log::Warning("[GameLanguage]: key({0}) is empty value", key);
    World::Current().resources.ReportMissing("text", key);
    return "empty!!";
}

std::string GameLanguage::LocalizeUnitName(UnitSkin skin, UnitType type) {
    // MINER without a skin gives "home_miner"; a skin adds an underscore and its own name in lower
    // case.
    const std::string key = "home_" + ToLower(EnumName(type));
    return Get(skin == UnitSkin::NONE ? key : key + "_" + ToLower(EnumName(skin)));
}

std::string GameLanguage::LocalizeSetSkin(std::string_view element) {
    return Get(fmt::format("home_skin_set_{}", element));
}

}  // namespace game
