#include <cctype>
#include <list>
#include <regex>
#include <set>

#include "engine/storage/Settings.h"
#include "foundation/data/Table.h"
#include "foundation/language/GameLanguage.h"
#include "services/embedded/EmbeddedServices.h"
#include "support/EngineTest.h"

namespace game {
namespace {

class GameLanguageTest : public EngineTest {
protected:
    // Starts the texts on a device with that locale, and gives the greeting.
    std::string Greeting(const std::string& locale) {
        files.Write("Data/LanguageData.txt", R"([{"KEY": "hi", "EN": "Hi {0}", "BR": "Oi {0}"},
                                                 {"KEY": "hi", "EN": "Second", "BR": "Segundo"},
                                                 {"KEY": "bye", "EN": "Bye"}])");
        if (GameLanguage::Existing()) GameLanguage::Existing()->Destroy();
        The<Templates>().Register<GameLanguage>();
        hosts.emplace_back(services::EmbeddedServices::Options{.profileFolder = files.Path(), .locale = locale})
            .ProvideTo(world);
        return Localize("hi", 7);
    }

    std::list<services::EmbeddedServices> hosts;
};

TEST_F(GameLanguageTest, TakesTheSavedLanguageThenTheDevicesThenTheDefault) {
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"", "pt_BR", "Oi 7"}, {"EN", "pt_BR", "Hi 7"}, {"", "de_DE", "Hi 7"},
        {"", "vi_VN", "Hi 7"}, {"XX", "pt_BR", "Hi 7"},
    };
    for (const auto& [saved, locale, greeting] : cases) {
        The<Settings>().SetString("SETTING_LANG", saved);
        EXPECT_EQ(Greeting(locale), greeting) << saved << " on " << locale;
    }
}

TEST_F(GameLanguageTest, AChoiceIsSavedOnlyWhenItHasTexts) {
    Greeting("en");
    GameLanguage::Instance().SetLanguage("BR");
    GameLanguage::Instance().SetLanguage("VI");
    EXPECT_EQ(The<Settings>().GetString("SETTING_LANG"), "BR");
    EXPECT_EQ(Localize("hi", 1), "Oi 1");
    EXPECT_EQ(Localize("bye"), "empty!!");
}

// The parts of a text that a translation keeps as they are, in whatever order its words need.
std::multiset<std::string> Placeholders(const std::string& text) {
    static const std::regex kPlaceholder(R"(\{\d[^}]*\}|</?(color|size|sprite)[^>]*>)");
    return {std::sregex_token_iterator(text.begin(), text.end(), kPlaceholder), {}};
}

// The words of a text, once its placeholders and tags are taken out.
std::size_t CountWords(const std::string& text) {
    static const std::regex kPlaceholder(R"(\{\d[^}]*\}|<[^>]*>)");
    static const std::regex kWord(R"([A-Za-z]+)");
    const std::string bare = std::regex_replace(text, kPlaceholder, " ");
    return std::distance(std::sregex_iterator(bare.begin(), bare.end(), kWord), {});
}

TEST_F(GameLanguageTest, EveryTextIsTranslatedWithTheSamePlaceholdersAndTags) {
    constexpr std::size_t kSentence = 3;  // words that no other language shares with English
    const Table rows = ReadTable("LanguageData");
    ASSERT_FALSE(rows.empty());
    std::string title;
    for (const Row& setting : ReadTable("GameConfig")) {
        if (setting.Text("KEY") == "title") title = setting.Text("VALUE");
    }
    for (const Row& row : rows) {
        const std::string& english = row.Text("EN");
        int copies = 0;
        for (const char* code : {"ID", "BR", "MX", "VI"}) {
            EXPECT_EQ(row.Text(code).empty(), english.empty()) << row.Text("KEY") << " in " << code;
            EXPECT_EQ(Placeholders(row.Text(code)), Placeholders(english)) << row.Text("KEY") << " in " << code;
            const bool copied = row.Text(code) == english;
            copies += copied;
            EXPECT_FALSE(copied && CountWords(english) >= kSentence) << row.Text("KEY") << " in " << code;
        }
        // A word may be the same in one language or two, but not in all four, unless it is the game's name.
        if (CountWords(english) > 0 && english != title) {
            EXPECT_LT(copies, 4) << row.Text("KEY") << " is still English";
        }
    }
}

}  // namespace
}  // namespace game
