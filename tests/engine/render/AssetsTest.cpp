/*
 * Covers what pictures and letters go through before they are drawn: reading a sprite's size from
 * its file, registering downloaded pictures, rasterising SVG, keeping large results on disk, and
 * rendering glyphs. Each test writes its own files or uses the shipped fonts, and compares
 * sprites, pixels or the list of missing resources. Broken input is fed throughout, to pin down
 * which kinds throw, which are refused and which are just reported.
 */
#include <fstream>

#include "engine/render/Font.h"
#include "engine/render/PictureShelf.h"
#include "engine/render/Svg.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using AssetsTest = EngineTest;

TEST_F(AssetsTest, ASpriteIsKnownByItsTagAndAMissingOrBrokenOneIsNamed) {
    // The tag alone is enough: it is never closed and has no content. The attribute stroke-width,
    // which ends in the same letters, must not be taken for the width.
    files.Write("Art/a.svg",
                R"(<?xml?><svg stroke-width="9" width="40" height="20" data-pivot="5 18" data-border="1 2 3 4">)");
    const Sprite* sprite = FindSprite("a");
    ASSERT_TRUE(sprite);
    // The pivot counts from the top left with y down, the area from the pivot with y up. A pivot
    // of 5 18 in 40 by 20 leaves 5 to the left, 35 to the right, 18 above and 2 below.
    EXPECT_EQ(sprite->Area(), (Rect{{-5, -2}, {35, 18}}));
    EXPECT_EQ(sprite->border, (Border{1, 2, 3, 4}));

    EXPECT_FALSE(FindSprite(""));
    EXPECT_FALSE(FindSprite("absent"));
    EXPECT_THAT(resources.Missing(), ElementsAre(HasSubstr("absent")));

    for (const char* broken :
         {"", "<svg>", R"(<svg width="0" height="1">)", R"(<svg width="1" height="1" data-pivot="x">)"}) {
        // One name serves all the cases, so a sprite that failed must be read afresh the next
        // time.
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
    // In a PNG the width is a big-endian number at bytes 16 to 19. This makes it 0x7F0003, over
    // eight million pixels, in a file of a few bytes.
    enormous[17] = 0x7F;
    for (const std::string& bytes :
         {std::string(), png.substr(0, 40), enormous, std::string("\xFF\xD8\xFF"), std::string("<svg/>")}) {
        EXPECT_FALSE(The<Sprites>().Register("avatar", bytes));
    }
    // The refused pictures have left the earlier one under the same name untouched.
    EXPECT_EQ(FindSprite("avatar")->size, (Vec2{3, 2}));
}

TEST_F(AssetsTest, ABigPictureDrawnInBandsHasNoSeam) {
    // Ink below the diagonal from the top left to the bottom right, and a border of one colour all round.
    files.Write("Art/slope.svg", R"(<svg width="100" height="100"><path d="M0 0L100 100L0 100Z" fill="#FF0000"/>)"
                                 R"(<rect x="0" y="0" width="100" height="100" fill="none" stroke="#0000FF"/></svg>)");
    constexpr int kSide = 1200;  // many times what one band takes
    const Bitmap picture = RasteriseSvg(*FindSprite("slope"), kSide, kSide);
    ASSERT_EQ(picture.width, kSide);
    ASSERT_EQ(picture.height, kSide);
    const auto isRed = [](std::uint32_t pixel) { return (pixel >> 16 & 255) > 128 && (pixel & 255) < 128; };
    constexpr int kBorder = 10;  // pixels, a little more than the stroke
    for (int y = kBorder; y < kSide - kBorder; ++y) {
        const auto row = std::span(picture.pixels).subspan(static_cast<std::size_t>(y) * kSide, kSide);
        // Ink runs from the left edge to the diagonal, so the first column without red in row y is
        // about y. A band that was shifted or scaled differently would break this at its seam.
        const auto firstClear =
            std::ranges::find_if_not(row.begin() + kBorder, row.end() - kBorder, isRed) - row.begin();
        ASSERT_NEAR(firstClear, std::max(y, kBorder), 2) << "row " << y;
    }
    EXPECT_EQ(picture.At(kSide / 2, 0) & 255, 255);
    EXPECT_EQ(picture.At(kSide / 2, kSide - 1) & 255, 255);
}

TEST_F(AssetsTest, ABigPictureIsKeptForTheNextRunUntilItsFileChanges) {
    const TemporaryFolder shelfFolder;
    const auto write = [&](std::string_view fill) {
        files.Write("Art/glass.svg", fmt::format(R"(<svg width="50" height="40"><circle cx="25" cy="20" r="18" )"
                                                 R"(fill="{}" fill-opacity="0.6"/></svg>)",
                                                 fill));
    };
    write("#3080C0");
    const Sprite& sprite = *FindSprite("glass");
    const Bitmap drawn = RasteriseSvg(sprite, 500, 400);
    {
        PictureShelf shelf(shelfFolder.Path());
        EXPECT_FALSE(shelf.Find(sprite, 500, 400));
        shelf.Keep(sprite, drawn);
        shelf.Keep(sprite, RasteriseSvg(sprite, 50, 40));  // too small to be worth a file
    }

    // The first shelf is gone by now, so whatever this one finds has come from the folder.
    const PictureShelf nextRun(shelfFolder.Path());
    const auto kept = nextRun.Find(sprite, 500, 400);
    ASSERT_TRUE(kept);
    ASSERT_EQ(kept->pixels.size(), drawn.pixels.size());
    for (std::size_t i = 0; i < drawn.pixels.size(); ++i) {
        for (const int shift : {0, 8, 16, 24}) {
            // Each channel may be off by one, so the kept form need not be exact to the bit.
            ASSERT_NEAR(kept->pixels[i] >> shift & 255, drawn.pixels[i] >> shift & 255, 1) << i;
        }
    }
    EXPECT_FALSE(nextRun.Find(sprite, 500, 401));
    EXPECT_FALSE(nextRun.Find(sprite, 50, 40));
    // The sprite's name and size stay as they were, so the change must be noticed from the file
    // itself. Writing the first content back makes the picture valid again.
    write("#C03080");
    EXPECT_FALSE(nextRun.Find(sprite, 500, 400));

    write("#3080C0");
    ASSERT_TRUE(nextRun.Find(sprite, 500, 400));
    // A damaged file on the shelf counts as not found; it must not throw.
    for (const auto& file : std::filesystem::directory_iterator(shelfFolder.Path())) {
        std::ofstream(file.path(), std::ios::trunc) << "broken";
    }
    EXPECT_FALSE(nextRun.Find(sprite, 500, 400));
    // Without a folder the shelf is simply empty.
    EXPECT_FALSE(PictureShelf({}).Find(sprite, 500, 400));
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
            // An outline of 5 pixels goes all round: the origin moves by 5 on both axes and the
            // height grows by 10.
            EXPECT_LE(glm::distance(fat.origin, plain.origin + 5.0f), 1.5f) << int(glyph);
            EXPECT_NEAR(fat.height, plain.height + 10, 2) << int(glyph);
        }
        const Bitmap capital = font.Rasterise('H', 56, 0);
        EXPECT_NEAR(capital.origin.y, capital.height, 1);  // it stands on the baseline
    }
}

TEST(Utf8Test, BrokenSequencesBecomeReplacementsAndTakeNothingElseWithThem) {
    EXPECT_TRUE(DecodeUtf8("aé\xE1\xBB\x87\xF0\x9F\x98\x80") == U"aéệ\U0001F600");
    // A stray byte, a sequence broken off by "y", a byte that UTF-8 never uses and a lead byte at
    // the end each give one replacement. The letters x and y survive.
    EXPECT_TRUE(DecodeUtf8("\x80x\xE1\xBBy\xFF\xC3") == U"\uFFFDx\uFFFDy\uFFFD\uFFFD");
}

}  // namespace
}  // namespace engine
