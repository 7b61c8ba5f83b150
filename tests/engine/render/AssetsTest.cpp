#include "engine/render/Font.h"
#include "engine/render/Svg.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using AssetsTest = EngineTest;

TEST_F(AssetsTest, ASpriteIsKnownByItsTagAndAMissingOrBrokenOneIsNamed) {
    files.Write("Art/a.svg",
                R"(<?xml?><svg stroke-width="9" width="40" height="20" data-pivot="5 18" data-border="1 2 3 4">)");
    const Sprite* sprite = FindSprite("a");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->Area(), (Rect{{-5, -2}, {35, 18}}));
    EXPECT_EQ(sprite->border, (Border{1, 2, 3, 4}));

    EXPECT_FALSE(FindSprite(""));
    EXPECT_FALSE(FindSprite("absent"));
    EXPECT_THAT(resources.Missing(), ElementsAre(HasSubstr("absent")));

    for (const char* broken :
         {"", "<svg>", R"(<svg width="0" height="1">)", R"(<svg width="1" height="1" data-pivot="x">)"}) {
        files.Write("Art/b.svg", broken);
        EXPECT_THAT([] { FindSprite("b"); }, testing::ThrowsMessage<ResourceError>(HasSubstr("b.svg"))) << broken;
    }
}

TEST_F(AssetsTest, OnlyASanePictureBecomesASprite) {
    Bitmap(3, 2, 0xFF102030).SavePng(files.Path() / "p.png");
    const std::string png = resources.Read("p.png");
    ASSERT_TRUE(The<Sprites>().Register("avatar", png));
    EXPECT_EQ(FindSprite("avatar")->size, (Vec2{3, 2}));

    std::string enormous = png;
    enormous[17] = 0x7F;
    for (const std::string& bytes :
         {std::string(), png.substr(0, 40), enormous, std::string("\xFF\xD8\xFF"), std::string("<svg/>")}) {
        EXPECT_FALSE(The<Sprites>().Register("avatar", bytes));
    }
    EXPECT_EQ(FindSprite("avatar")->size, (Vec2{3, 2}));
}

TEST_F(AssetsTest, EveryFontKernsCoversVietnameseAndOutlinesAroundItsGlyphs) {
    for (const char* name : {"LeagueSpartan-Bold", "LeagueSpartan-ExtraBold", "Quicksand-Bold", "Quicksand-Medium"}) {
        SCOPED_TRACE(name);
        const Font& font = Font::Named(name);
        EXPECT_LT(font.Width("AV"), font.Advance('A') + font.Advance('V') - 0.01f);
        EXPECT_NEAR(font.Kerning('H', 'H'), 0, 0.004f);
        for (const char32_t glyph : DecodeUtf8("Hjẵệữđ")) {
            EXPECT_TRUE(font.Has(glyph));
            const Bitmap plain = font.Rasterise(glyph, 56, 0);
            const Bitmap fat = font.Rasterise(glyph, 56, 5);
            EXPECT_LE(glm::distance(fat.origin, plain.origin + 5.0f), 1.5f) << int(glyph);
            EXPECT_NEAR(fat.height, plain.height + 10, 2) << int(glyph);
        }
        const Bitmap capital = font.Rasterise('H', 56, 0);
        EXPECT_NEAR(capital.origin.y, capital.height, 1);  // it stands on the baseline
    }
}

TEST(Utf8Test, BrokenSequencesBecomeReplacementsAndTakeNothingElseWithThem) {
    EXPECT_TRUE(DecodeUtf8("aé\xE1\xBB\x87\xF0\x9F\x98\x80") == U"aéệ\U0001F600");
    EXPECT_TRUE(DecodeUtf8("\x80x\xE1\xBBy\xFF\xC3") == U"\uFFFDx\uFFFDy\uFFFD\uFFFD");
}

}  // namespace
}  // namespace engine
