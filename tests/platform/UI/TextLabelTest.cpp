/*
 * Checks text both as pixels and as a layout. Ink measures what is lit in a capture of the scene,
 * while LinesOf runs a TextLayout of its own, apart from the label, and shows how the text was
 * broken into lines. The pixel tests share one label in Box. SetStyle is given a whole TextStyle,
 * so a field that a test leaves out has its default value again.
 */
#include "platform/UI/TextLabel.h"
#include "platform/Graphics/Text/Font.h"
#include "tests/platform/Graphics/DrawingTest.h"

namespace Olvane::Testing
{

namespace
{

class TextLabelTest : public DrawingTest
{
protected:
    static constexpr Rect Box{100, 100, 300, 200};

    /// The bounds of the pixels that are clearly lit.
    Rect Ink()
    {
        const Screenshot shot = device->Capture();
        Vector2 min = shot.Size();
        Vector2 max(0);
        // Only the first third of the rows is searched, so a test must keep its text there. The
        // far corner is exclusive, hence the + 1. With nothing lit the size comes out negative, as
        // min stays at the picture's size and max at 0.
        for (int y = 0; y < shot.Size().y / 3; ++y)
            for (int x = 0; x < shot.Size().x; ++x)
                if (shot.At(x, y).r > 20)
                {
                    min = glm::min(min, Vector2(x, y));
                    max = glm::max(max, Vector2(x + 1, y + 1));
                }
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }

    static std::vector<std::u32string> LinesOf(std::string_view text, const TextStyle& style)
    {
        TextLayout layout;
        layout.Arrange(text, style, Box, Font::Default());
        std::map<float, std::u32string> byDepth;
        // Glyphs of one line share a height, which serves as the key. It is negated because
        // heights grow upwards while the map sorts in ascending order, so the top line comes
        // first.
        for (const PlacedGlyph& glyph : layout.Glyphs())
            byDepth[-glyph.position.y] += glyph.character;
        std::vector<std::u32string> lines;
        lines.reserve(byDepth.size());
        for (const auto& [depth, line] : byDepth)
            lines.push_back(line);
        return lines;
    }

    TextLabel& label = AddBox(canvas, Box).Add<TextLabel>("HH");
};

TEST_F(TextLabelTest, AlignsWithinItsRectangle)
{
    EXPECT_LT(glm::distance(Ink().Center(), Box.Center()), 1.5F);

    label.SetStyle({.align = TextAlign::Left, .verticalAlign = VerticalAlign::Top});
    EXPECT_NEAR(Ink().x, Box.x + 2, 2);
    EXPECT_NEAR(Ink().Top(), Box.Top() - 8, 3);

    label.SetStyle({.align = TextAlign::Right, .verticalAlign = VerticalAlign::Bottom});
    const Rect tight = Ink();
    EXPECT_NEAR(tight.Right(), Box.Right() - 2, 2);
    EXPECT_NEAR(tight.y, Box.y + 8, 3);

    // The spacing goes between the two letters and not after the last: the width grows by 20 once
    // and the right edge stays put.
    label.SetStyle({.align = TextAlign::Right, .letterSpacing = 20});
    EXPECT_EQ(Ink().Right(), tight.Right());
    EXPECT_EQ(Ink().width, tight.width + 20);
}

TEST_F(TextLabelTest, WrapsBetweenWordsAndWithinOnesThatAreTooLong)
{
    using testing::ElementsAre;
    // At this size four H fit into the 300 units and five do not. A word is broken only when it is
    // too long for a line of its own. At size 900 not even one letter fits, yet each line must
    // take one for the layout to get on.
    const TextStyle style{.size = 100, .wrap = true};
    EXPECT_THAT(LinesOf("HH H HH\nH", style), ElementsAre(U"HH H", U"HH", U"H"));
    EXPECT_THAT(LinesOf("HHHHHH H", style), ElementsAre(U"HHHH", U"HH H"));
    EXPECT_THAT(LinesOf("HH", {.size = 900, .wrap = true}), ElementsAre(U"H", U"H"));
    EXPECT_THAT(LinesOf("HH H HH", {.size = 100}), ElementsAre(U"HH H HH"));
}

TEST_F(TextLabelTest, ALongClippedLogLaysOutOnlyItsVisibleEnd)
{
    std::string log = "first";
    for (int line = 0; line < 10000; ++line)
        log += "\nHHHHHHHHHHHHHHHHHHHHHHHHHHHHHH";
    log += "\nlast";

    // A full layout would yield more than 10000 lines. Fewer than ten may come back, taken from
    // the end of the text that the alignment keeps in view.
    TextStyle style{.verticalAlign = VerticalAlign::Bottom, .wrap = true, .clip = true};
    EXPECT_LT(LinesOf(log, style).size(), 10U);
    EXPECT_EQ(LinesOf(log, style).back(), U"last");
    style.verticalAlign = VerticalAlign::Top;
    EXPECT_LT(LinesOf(log, style).size(), 10U);
    EXPECT_EQ(LinesOf(log, style).front(), U"first");
}

TEST_F(TextLabelTest, ClipsOrShrinksWhatDoesNotFit)
{
    label.SetText("________");
    // Underscores join into an unbroken bar, so the ink can reach both clip edges exactly.
    label.SetStyle({.size = 150, .clip = true});
    EXPECT_EQ(Ink().x, Box.x);
    EXPECT_EQ(Ink().Right(), Box.Right());

    label.ClipTo(AddBox(canvas, {200, 0, 80, 400}).Get<LayoutRect>());
    EXPECT_EQ(Ink().x, 200);
    EXPECT_EQ(Ink().Right(), 280);

    label.ClipTo(nullptr);
    label.SetText("HHHHHHHH");
    label.SetStyle({.size = 150, .shrinkToFit = true});
    // Between 270 and 300 wide: it must fit, but not shrink much further than it has to.
    EXPECT_THAT(Ink().width, testing::AllOf(testing::Le(Box.width), testing::Gt(Box.width * 0.9F)));
}

TEST_F(TextLabelTest, AShadowIsOffsetAndAGlowSpreads)
{
    const Rect plain = Ink();
    label.SetStyle({.shadow = {Red, {5, -7}}});
    // The ink grows only towards the shadow: the bottom moves down by 7 and the right edge out by
    // 5, while the top and left edges stay.
    EXPECT_EQ(Ink(), (Rect{plain.x, plain.y - 7, plain.width + 5, plain.height + 7}));
    label.SetStyle({.shadow = {.color = Red, .blur = 8}});
    EXPECT_NEAR(Ink().height, plain.height + 8, 5);
}

TEST_F(TextLabelTest, EdgesStaySharpAtAnyWindowScale)
{
    label.SetText("I");
    label.SetStyle({.size = 100});
    // The fractions put the stem off the pixel grid. The loop then reads one column of pixels
    // through it, number 140 of 405 or 375 of 1080.
    label.Owner().SetPosition({250.3F, 200.4F, 0});
    for (const glm::ivec2& window : {glm::ivec2(405, 720), {1080, 1920}})
    {
        device = &GlesDevice::InstallOffscreen(window);
        const Screenshot shot = device->Capture();
        int grey = 0;
        int white = 0;
        for (int y = 0; y < window.y; ++y)
        {
            const int light = shot.At(250 * window.x / 720, y).r;
            white += light == 255 ? 1 : 0;
            grey += light > 8 && light < 247 ? 1 : 0;
        }
        EXPECT_NEAR(white, Font::Default().CapHeight() * 100 * window.y / 1280, 2);
        EXPECT_LE(grey, 1) << "Only the top of the stem may end within a pixel.";
    }
}

TEST_F(TextLabelTest, AFullGlyphCacheLosesNoText)
{
    label.SetText("H");
    // Eighty sizes, 200 to 279, are each checked as soon as they are set. The first pixel lies on
    // the crossbar, the second in the gap above it.
    for (float size = 200; size < 280; size += 1)
    {
        label.SetStyle({.size = size});
        ExpectPixels({{250, 202, White}, {250, 250, Black}});
    }
}

TEST_F(TextLabelTest, DecodesUtf8AndSurvivesWhatIsNot)
{
    // Each byte that cannot be decoded becomes one U+FFFD: one each for FF and the stray 80, and
    // two for the final E2 82, which lacks its third byte.
    const std::string text = "é€\xF0\x9F\x9A\x80\xFF\x80z\xE2\x82";
    EXPECT_THAT(LinesOf(text, {}), testing::ElementsAre(U"é€\U0001F680\uFFFD\uFFFDz\uFFFD\uFFFD"));
    label.SetText(text);
    EXPECT_GT(Ink().width, 50);
}

TEST_F(TextLabelTest, TheCaretStandsBetweenCharacters)
{
    label.SetStyle({.align = TextAlign::Left});
    label.SetText("é ");
    const float letter = Font::Default().Advance(U'é') * 32;
    // The index counts bytes and é takes two, so 2 is behind the letter and 3 behind the space.
    // The result is measured from the middle of the box, whose left edge is at -300 / 2 = -150.
    EXPECT_FLOAT_EQ(label.CaretX(0), -150);
    EXPECT_FLOAT_EQ(label.CaretX(2), -150 + letter);
    EXPECT_GT(label.CaretX(3), label.CaretX(2));
    label.SetText("");
    EXPECT_FLOAT_EQ(label.CaretX(0), -150);
}

} // namespace

} // namespace Olvane::Testing
