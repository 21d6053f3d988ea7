/*
 * Checks how TextLayout breaks text into lines, takes out colour tags and renders, using DejaVu
 * Sans at size 20. The font is loaded once for the suite and its tests reach it through Face(), so
 * they depend on that load. Each layout gets a text, a face, whether tags are parsed and an
 * optional width; without a width, lines end at line breaks alone.
 */
#include "engine/render/TextLayout.h"
#include "engine/render/Font.h"
#include "engine/render/RenderTestSupport.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;
using namespace engine::testing;

namespace {

class TextLayoutTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        font = Font::LoadFromFile(systemFontFolder / "DejaVuSans.ttf", "Fonts/DejaVuSans");
        ASSERT_TRUE(font) << "the DejaVu fonts (fonts-dejavu-core) are needed";
    }
    static void TearDownTestSuite() { font.reset(); }
    static TTF_Font* Face() { return font->AtSize(20); }
    static inline std::shared_ptr<Font> font;
};

} // namespace

TEST_F(TextLayoutTest, WrapsBetweenWordsAndNoLineIsWiderThanAllowed) {
    const TextLayout unwrapped("Deal five cards to every hand", Face(), false, std::nullopt);
    const TextLayout wrapped("Deal five cards to every hand", Face(), false, 120);
    EXPECT_EQ(unwrapped.LineCount(), 1u);
    // The unwrapped line has to exceed 120, or the other layout would have no reason to wrap.
    EXPECT_GT(unwrapped.Size().x, 120);
    EXPECT_GT(wrapped.LineCount(), 1u);
    EXPECT_LE(wrapped.Size().x, 120);
    EXPECT_GT(wrapped.Size().y, unwrapped.Size().y);
}

TEST_F(TextLayoutTest, BreaksAtLineFeedsAndCutsWordsTooLongForALine) {
    EXPECT_EQ(TextLayout("one\ntwo\n\nfour", Face(), false, std::nullopt).LineCount(), 4u);
    // Eight letters without a space offer no gap to break at, so the word itself is cut to fit 30.
    const TextLayout cut("\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", Face(), false,
                         30);
    EXPECT_GT(cut.LineCount(), 2u);
    EXPECT_LE(cut.Size().x, 30);
    const TextLayout narrow("Jackpot", Face(), false, 0); // every line holds at least one code point
    EXPECT_EQ(narrow.LineCount(), 7u);
}

TEST_F(TextLayoutTest, ColourTagsAreParsedOutAndBadTagsShownAsWritten) {
    struct Case {
        const char* text;
        bool richText;
        const char* plain;
        bool coloured;
    };
    // Tags nest, so closing the inner one returns to the outer. An unknown colour keeps its
    // opening tag as text although the closing tag is still removed. With rich text off nothing is
    // parsed, and tags other than colour stay as written.
    const Case cases[] = {
        {"<color=yellow>VIP</color>", true, "VIP", true},
        {"Level <color=#FF8800>7</color> reached", true, "Level 7 reached", true},
        {"<color=\"red\">a<color=blue>b</color>c</color>", true, "abc", true},
        {"<color=nocolour>x</color>", true, "<color=nocolour>x", false},
        {"<color=yellow>VIP</color>", false, "<color=yellow>VIP</color>", false},
        {"<b>bold</b>", true, "<b>bold</b>", false},
    };
    for (const Case& c : cases) {
        const TextLayout layout(c.text, Face(), c.richText, std::nullopt);
        EXPECT_EQ(layout.PlainText(), c.plain) << c.text;
        EXPECT_EQ(layout.HasColouredRuns(), c.coloured) << c.text;
    }
}

TEST_F(TextLayoutTest, RendersColouredRunsInTheirColour) {
    const TextLayout layout("<color=red>MMMM</color>", Face(), true, std::nullopt);
    const SurfacePtr pixels = layout.Render(Color::White(), TextAnchor::UpperLeft);
    ASSERT_TRUE(pixels);
    bool sawRed = false;
    // Scans the middle row up to the first solid red pixel. Green below 40 tells the tag's red
    // from the white base colour, and alpha above 200 passes over faint edges.
    for (int x = 0; x < pixels->w && !sawRed; ++x) {
        const SDL_Color c = PixelAt(pixels.get(), x, pixels->h / 2);
        sawRed = c.a > 200 && c.r > 200 && c.g < 40;
    }
    EXPECT_TRUE(sawRed);
    EXPECT_FALSE(TextLayout("", Face(), true, std::nullopt).Render(Color::White(), TextAnchor::UpperLeft));
    EXPECT_FALSE(
        TextLayout("no face", nullptr, true, std::nullopt).Render(Color::White(), TextAnchor::UpperLeft));
}

// What each text draws line by line, and which of its characters the face cannot draw.
TEST_F(TextLayoutTest, LineEndsOfEverySystemBreakOnceAndDrawNothing) {
    struct Case {
        const char* name;
        const char* text;
        std::vector<std::string> lines;
        std::u32string missing;
    };
    // A CR and an LF side by side, in either order, make one break, paired from the left:
    // LF-CR-LF-CR is two breaks, where pairing CR-LF alone would give three. Two equal characters
    // are two breaks, and a break at the end leaves an empty last line. Characters without a glyph
    // stay in the line and are listed once each in order of appearance, so the repeated U+786E
    // comes first and once.
    const Case cases[] = {
        {"line feed", "Rules\nGo", {"Rules", "Go"}, U""},
        {"carriage return", "Rules\rGo", {"Rules", "Go"}, U""},
        {"CR-LF", "Rules\r\nGo", {"Rules", "Go"}, U""},
        {"LF-CR", "Rules\n\rGo", {"Rules", "Go"}, U""},
        {"LF-LF", "Rules\n\nGo", {"Rules", "", "Go"}, U""},
        {"two LF-CR", "Rules\n\r\n\rGo", {"Rules", "", "Go"}, U""},
        {"CR-CR", "Rules\r\rGo", {"Rules", "", "Go"}, U""},
        {"trailing CR-LF", "Rules\r\n", {"Rules", ""}, U""},
        {"missing glyph",
         "Ok \xE7\xA1\xAE\xE5\xAE\x9A\xE7\xA1\xAE",
         {"Ok \xE7\xA1\xAE\xE5\xAE\x9A\xE7\xA1\xAE"},
         U"\u786E\u5B9A"},
    };
    for (const Case& c : cases) {
        const TextLayout layout(c.text, Face(), false, std::nullopt);
        std::vector<std::string> shown;
        for (std::size_t i = 0; i < layout.LineCount(); ++i) {
            shown.emplace_back(layout.LineText(i));
        }
        EXPECT_EQ(shown, c.lines) << c.name;
        EXPECT_EQ(layout.MissingGlyphs(), c.missing) << c.name;
    }
}
