/*
 * Checks text layout at two levels. The layoutText tests pass in a measuring function with a fixed
 * character width, so exact breaks and positions can be worked out by hand. The label test goes
 * through Text::layout with the font the UI fixture supplies, where widths are not known in
 * advance, so it checks properties that must hold for any metrics. The last test covers the
 * failure path of the font cache, watched through a log capture.
 */
#include "engine/core/log.h"
#include "engine/ui/fonts.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"
#include "ui_fixture.h"

#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

using engine::TextAnchor;
using engine::TextLine;

namespace {
// Every character (code point) is 10 units wide.
float monospace(std::string_view s) {
    float n = 0;
    // Steps by the length read from the lead byte, so a multibyte character counts once: "¿cómo"
    // is seven bytes but five steps, giving 50.
    for (std::size_t i = 0; i < s.size(); i += engine::utf8Length(static_cast<unsigned char>(s[i])))
        n += 10;
    return n;
}
std::vector<std::string> texts(const std::vector<TextLine>& lines) {
    std::vector<std::string> out;
    for (const TextLine& l : lines)
        out.push_back(l.text);
    return out;
}
} // namespace

TEST(TextLayout, BreaksAtNewlinesAndWrapsAtSpacesBeforeTheWidth) {
    // "Hola amigo," is 11 characters, exactly 110, so a line that just fills the width is kept
    // whole. "¿cómo estás?" is 12 characters, 120, so it breaks at its space, which belongs to
    // neither line.
    const auto lines = engine::layoutText("Hola amigo, ¿cómo estás?\n\nFin", 110, 200, TextAnchor::UpperLeft,
                                          20, true, monospace);
    EXPECT_EQ(texts(lines), (std::vector<std::string>{"Hola amigo,", "¿cómo", "estás?", "", "Fin"}));
    EXPECT_FLOAT_EQ(lines[1].width, 50); // five characters, not seven bytes
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_FLOAT_EQ(lines[i].x, 0);
        // The empty line takes a full line height as well: "Fin" has index 4 and so y 80.
        EXPECT_FLOAT_EQ(lines[i].y, 20.f * float(i));
    }
    // Without wrapping only the newlines break.
    EXPECT_EQ(texts(engine::layoutText("a b c\nd", 10, 10, TextAnchor::UpperLeft, 20, false, monospace)),
              (std::vector<std::string>{"a b c", "d"}));
    // A word wider than the box is broken between characters.
    EXPECT_EQ(texts(engine::layoutText("abcdefgh ij", 30, 10, TextAnchor::UpperLeft, 20, true, monospace)),
              (std::vector<std::string>{"abc", "def", "gh", "ij"}));
}

namespace {
struct Aligned {
    TextAnchor anchor;
    float firstX, secondX, top; // for lines "abcd" and "ab" in a 100 x 100 box, 20 apart
};
class Alignment : public testing::TestWithParam<Aligned> {};
} // namespace

// Horizontal placement is worked out for each line by its own width, vertical placement once for
// the whole block, so the second line is 20 below the first under each anchor.
TEST_P(Alignment, PlacesTheBlockInTheBox) {
    const Aligned a = GetParam();
    const auto lines = engine::layoutText("abcd\nab", 100, 100, a.anchor, 20, true, monospace);
    // Stops here on a wrong count, because the checks below index both lines.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_FLOAT_EQ(lines[0].x, a.firstX);
    EXPECT_FLOAT_EQ(lines[1].x, a.secondX);
    EXPECT_FLOAT_EQ(lines[0].y, a.top);
    EXPECT_FLOAT_EQ(lines[1].y, a.top + 20);
}

// The lines are 40 and 20 wide, so centring gives (100 - 40) / 2 = 30 and (100 - 20) / 2 = 40, and
// right alignment 60 and 80. The block is 2 x 20 = 40 high: its top is at 30 in the middle and at
// 60 at the bottom.
INSTANTIATE_TEST_SUITE_P(Anchors, Alignment,
                         testing::Values(Aligned{TextAnchor::UpperLeft, 0, 0, 0},
                                         Aligned{TextAnchor::UpperCenter, 30, 40, 0},
                                         Aligned{TextAnchor::UpperRight, 60, 80, 0},
                                         Aligned{TextAnchor::MiddleLeft, 0, 0, 30},
                                         Aligned{TextAnchor::MiddleCenter, 30, 40, 30},
                                         Aligned{TextAnchor::LowerRight, 60, 80, 60},
                                         Aligned{TextAnchor::LowerCenter, 30, 40, 60}));

TEST(TextLabel, AMultiLineLabelInTheShippedFontWrapsToItsBox) {
    test::UiScene s;
    auto& label = s.element("Label", {0, 0}, {200, 100}).gameObject().addComponent<engine::Text>();
    label.text = "Press the button to jump over the wall\nÑandú";
    label.alignment = TextAnchor::UpperRight;
    TTF_Font* font = s.ui.fonts().get("", 24);
    ASSERT_NE(font, nullptr);
    const auto lines = label.layout(s.ui.fonts(), {200, 100}, 24);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines.back().text, "Ñandú");
    std::string joined;
    // Joins all lines but the last, which is the text after the newline. Getting the sentence back
    // shows that wrapping dropped nothing but the space at each break.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i)
        joined += (i ? " " : "") + lines[i].text;
    EXPECT_EQ(joined, "Press the button to jump over the wall");
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_LE(lines[i].width, 200);
        EXPECT_NEAR(lines[i].x + lines[i].width, 200, 1e-3f); // right-aligned
        EXPECT_FLOAT_EQ(lines[i].y, float(TTF_FontLineSkip(font)) * float(i));
        // Leaves out the last two lines: the sentence's final line ended at the newline, not for
        // lack of room, and the last line has no successor.
        if (i + 2 < lines.size()) { // a full line could not take the next word
            // For a line of one word find returns npos, and substr then takes the whole line.
            const std::string next = lines[i + 1].text.substr(0, lines[i + 1].text.find(' '));
            int w = 0, h = 0;
            TTF_SizeUTF8(font, (lines[i].text + " " + next).c_str(), &w, &h);
            EXPECT_GT(w, 200);
        }
    }
}

TEST(Fonts, AMissingFontIsReportedOnceByName) {
    engine::LogCapture log;
    engine::Fonts fonts;
    EXPECT_EQ(fonts.get("/nowhere/font.ttf", 12), nullptr);
    // A second size of the same path fails again but adds no log line, so the report is tied to
    // the path and not to the path and size together.
    EXPECT_EQ(fonts.get("/nowhere/font.ttf", 14), nullptr);
    ASSERT_EQ(log.lines().size(), 1u);
    // rfind from position 0 can match only at the start, so this is a prefix test that leaves the
    // rest of the message open.
    EXPECT_EQ(log.lines()[0].text.rfind("/nowhere/font.ttf: (file): the font cannot be opened", 0), 0u);
}
