/*
 * Checks how a text component turns its string into a texture, where it places that texture, and
 * what it logs when the text does not fit. Tests build a label under a shared canvas, draw it
 * straight into a draw list and inspect the commands and vertices, mostly without running a frame.
 * Comparing texture pointers between draws shows whether the text was rendered again or reused.
 * Fonts come from a temporary folder, and one test leaves that folder empty to see what happens
 * without a font.
 */
#include "engine/ui/Text.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/Texture.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::testing;

namespace {

class TextTest : public ::testing::Test {
protected:
    TextTest() : canvas(MakeCanvas(engine.scene())) {}
    Text* MakeText(std::string content, Vector2 size = {200, 50}) {
        auto* text = MakeRect(engine.scene(), canvas, "Label", size)->AddComponent<Text>();
        text->text = std::move(content);
        text->fontSize = 24;
        return text;
    }
    // Gives the texture of the first draw command, or null when the text drew nothing, so a test
    // can check for both.
    std::shared_ptr<const Texture> DrawnTexture(const Text& text) {
        DrawList list;
        text.Draw(list);
        return list.Commands().empty() ? nullptr : list.Commands()[0].texture;
    }

    // The folder is declared before the engine because the engine is built from its path, and the
    // canvas comes last because it is made in the engine's scene.
    FontFolder folder;
    TestEngine engine{folder.path};
    Object* canvas;
};

} // namespace

TEST_F(TextTest, RendersOnceAndAgainOnlyWhenWhatItShowsChanges) {
    Text* text = MakeText("Jacks or Better");
    const auto first = DrawnTexture(*text);
    ASSERT_TRUE(first);
    EXPECT_EQ(DrawnTexture(*text), first);

    text->color = {1, 0, 0, 0.5f};
    text->tint = {0.5f, 0.5f, 0.5f, 1};
    EXPECT_EQ(DrawnTexture(*text), first) << "a new colour only re-tints";
    DrawList list;
    text->Draw(list);
    // The vertex colour is the product of colour and tint: 1 * 0.5 = 0.5 for red, and 0.5 * 1 =
    // 0.5 for alpha.
    EXPECT_EQ(list.Vertices()[0].color, (Color{0.5f, 0, 0, 0.5f}));

    struct Change {
        const char* what;
        std::function<void(Text&)> apply;
    };
    // The changes pile up on the same text, so each must differ from the draw just before it, not
    // only from the first one.
    const Change changes[] = {
        {"text", [](Text& t) { t.text = "Two Pair"; }},
        {"size", [](Text& t) { t.fontSize = 30; }},
        {"alignment", [](Text& t) { t.alignment = TextAnchor::MiddleCenter; }},
        {"width", [](Text& t) { t.Owner().Rect()->sizeDelta.x = 90; }},
        {"font", [this](Text& t) { t.font = engine->GetResources().Load<Font>("Fonts/DejaVuSans-Bold"); }},
    };
    // Keeping a shared pointer to the old texture also keeps its address in use, so a new texture
    // cannot compare equal by chance.
    auto previous = first;
    for (const Change& change : changes) {
        change.apply(*text);
        const auto now = DrawnTexture(*text);
        ASSERT_TRUE(now) << change.what;
        EXPECT_NE(now, previous) << change.what;
        previous = now;
    }
}

TEST_F(TextTest, ColourTagsBakeTheColourSoAColourChangeRendersAgain) {
    // Only part of the text is tagged, so a single vertex colour cannot recolour the rest without
    // also changing the yellow word.
    Text* text = MakeText("<color=yellow>VIP</color> 3");
    const auto first = DrawnTexture(*text);
    ASSERT_TRUE(first);
    text->color = {0, 1, 0, 1};
    EXPECT_NE(DrawnTexture(*text), first);
}

TEST_F(TextTest, WrapsAtTheRectangleWidthOrOverflowsIt) {
    Text* text = MakeText("Deal five cards to every hand on the table", {150, 30});
    const Vector2 wrapped = text->PreferredSize();
    EXPECT_GT(wrapped.x, 150) << "the preferred width is the unwrapped width";
    text->horizontalOverflow = HorizontalWrapMode::Overflow;
    const Vector2 overflowing = text->PreferredSize();
    // More than twice the height of the single overflowing line means the sentence was broken more
    // than once.
    EXPECT_GT(wrapped.y, 2 * overflowing.y);
    EXPECT_FLOAT_EQ(wrapped.x, overflowing.x);
    // The texture takes the width of the text, not the 150 px of the rectangle.
    EXPECT_EQ(DrawnTexture(*text)->Width(), static_cast<int>(overflowing.x));
}

TEST_F(TextTest, BestFitShrinksUntilTheTextFits) {
    Text* text = MakeText("PAYTABLE", {100, 40});
    text->resizeTextForBestFit = true;
    text->resizeTextMinSize = 8;
    text->resizeTextMaxSize = 60;
    const int shown = text->ShownFontSize();
    // Strictly between both limits, so the size was found by fitting and is not just one of the
    // bounds.
    EXPECT_LT(shown, 60);
    EXPECT_GT(shown, 8);
    // Half a pixel is allowed over the 100 px width for rounding.
    EXPECT_LE(text->PreferredSize().x, 100.5f);
    text->Owner().Rect()->sizeDelta = {5, 5};
    EXPECT_EQ(text->ShownFontSize(), 8) << "nothing fits: the smallest size";
}

TEST_F(TextTest, PlacesTheRenderedBlockByItsAlignment) {
    Text* text = MakeText("Win", {200, 100});
    engine.Frame();
    const Vector2 centre = text->Owner().WorldPosition();
    struct Case {
        TextAnchor anchor;
        // Positive y points up here, so the upper left is {-1, 1}.
        Vector2 expectedFromCentre; // sign of the block's offset from the rectangle's centre
    };
    const Case cases[] = {{TextAnchor::UpperLeft, {-1, 1}},
                          {TextAnchor::MiddleCenter, {0, 0}},
                          {TextAnchor::LowerRight, {1, -1}}};
    for (const Case& c : cases) {
        text->alignment = c.anchor;
        DrawList list;
        text->Draw(list);
        ASSERT_EQ(list.Vertices().size(), 4u);
        // Vertices 0 and 2 are opposite corners of the quad, so their average is its middle.
        const Vector2 middle = (list.Vertices()[0].position + list.Vertices()[2].position) / 2;
        const Vector2 offset = middle - centre;
        // Offsets under 2 px count as centred, since glyph bounds and rounding rarely put the
        // block exactly in the middle.
        const auto sign = [](float v) { return std::abs(v) < 2 ? 0.0f : (v > 0 ? 1.0f : -1.0f); };
        EXPECT_EQ((Vector2{sign(offset.x), sign(offset.y)}), c.expectedFromCentre);
    }
}

TEST_F(TextTest, EmptyOrMalformedTextDrawsSafely) {
    Text* text = MakeText("");
    EXPECT_FALSE(DrawnTexture(*text));
    // The bytes FF and FE never occur in UTF-8, and the last sequence stops one byte short. The
    // readable part must still be drawn.
    text->text = "\xFF\xFE broken \xE2\x82";
    EXPECT_TRUE(DrawnTexture(*text));
    text->fontSize = -5;
    EXPECT_TRUE(DrawnTexture(*text));
}

TEST(TextWithoutFont, DrawsNothing) {
    TempFolder empty;
    TestEngine engine(empty.path);
    auto* text =
        MakeRect(engine.scene(), MakeCanvas(engine.scene()), "Label", {100, 20})->AddComponent<Text>();
    text->text = "Coins";
    DrawList list;
    // Drawn twice, so a failed first attempt must not leave anything behind that the second would
    // draw.
    text->Draw(list);
    text->Draw(list);
    EXPECT_TRUE(list.Vertices().empty());
    EXPECT_EQ(text->PreferredSize(), Vector2{});
}

// What the log says about each text, drawn twice: a fault is told once per object.
TEST_F(TextTest, TextsThatDoNotFitOrCannotBeDrawnAreLoggedOnce) {
    struct Case {
        const char* name;
        const char* text;
        HorizontalWrapMode wrap;
        Vector2 size;
        Vector2 neighbourAt; // a second text beside it, "" for none
        const char* logged;  // "" for nothing
    };
    // The same long sentence and rectangle give two different messages: wrapped it grows too tall,
    // overflowing it runs past the 400 px parent. The carriage return case mixes both orders of
    // line break and a lone return, none of which may be reported as a missing glyph.
    const Case cases[] = {
        {"fits", "Deal", HorizontalWrapMode::Wrap, {200, 50}, {}, ""},
        {"carriage returns", "Deal\r\nDraw\n\rWin\rPay", HorizontalWrapMode::Wrap, {200, 140}, {}, ""},
        {"wrapping and too tall",
         "Deal five cards to every hand on the table",
         HorizontalWrapMode::Wrap,
         {150, 30},
         {},
         "overflows its rectangle"},
        {"overflowing its parent",
         "Deal five cards to every hand on the table",
         HorizontalWrapMode::Overflow,
         {150, 30},
         {},
         "leaves its parent"},
        {"drawn over another text",
         "Deal",
         HorizontalWrapMode::Overflow,
         {200, 50},
         {20, 0},
         "is drawn over the text"},
        {"no glyph",
         "Ok \xE7\xA1\xAE\xE5\xAE\x9A",
         HorizontalWrapMode::Wrap,
         {200, 50},
         {},
         "no font provides: U+786E U+5B9A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Object* parent = MakeRect(engine.scene(), canvas, "Row", {400, 200});
        auto* text = MakeRect(engine.scene(), parent, "Label", c.size)->AddComponent<Text>();
        text->text = c.text;
        text->fontSize = 24;
        text->horizontalOverflow = c.wrap;
        // A zero offset means no neighbour, so a neighbour cannot be placed exactly on the label.
        if (c.neighbourAt != Vector2{}) {
            Object* beside = MakeRect(engine.scene(), parent, "Pay", c.size);
            beside->SetLocalPosition(c.neighbourAt);
            beside->AddComponent<Text>()->text = "4000";
            // The neighbour is drawn first, so that the label is the one drawn over it, and before
            // the capture starts, so that its own messages are not counted.
            DrawnTexture(*beside->GetComponent<Text>());
        }
        LogCapture log;
        DrawnTexture(*text);
        DrawnTexture(*text);
        const std::string said = log.Text();
        if (*c.logged == '\0') {
            EXPECT_EQ(said, "");
        } else {
            EXPECT_NE(said.find(c.logged), std::string::npos) << said;
            // The first and last match being at the same place proves the message appears once,
            // although the text was drawn twice.
            EXPECT_EQ(said.find(c.logged), said.rfind(c.logged)) << "told once: " << said;
        }
        // Removed before the next case, whose label lands in the same place and could otherwise be
        // reported as drawn over this one.
        engine.scene().Destroy(parent);
        engine.Frame();
    }
}
