/*
 * Checks where layout groups put their children, how texts are broken into lines, and how letters
 * are read and measured. Group tests build a screen whose first frame has already laid it out,
 * change something, run one more frame and compare boxes worked out by hand. Text tests mostly
 * call the layout function directly, with a style that differs only in its room.
 */
#include <gmock/gmock.h>

#include "platform/draw/font.h"
#include "platform/ui/inspect.h"
#include "platform/ui/text.h"
#include "platform/ui/touching.h"
#include "support/log_capture.h"

namespace engine::touching {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Joins the runs of each line, so that a change of colour within a line does not matter to the
// comparison.
std::vector<std::string> Lines(const TextLayout& layout) {
  std::vector<std::string> lines;
  for (const TextLayout::Line& line : layout.lines) {
    lines.emplace_back();
    for (const TextLayout::Run& run : line.runs) lines.back() += run.text;
  }
  return lines;
}

// Text starts at size 20 and may shrink to 10.
TextStyle Within(Vec2 room) { return {&Font::Bold(), 20, 10, 1, room}; }

TEST(Layout, ARowSharesWhatIsLeftAndSkipsHiddenAndIgnoredChildren) {
  Object& root = Screen(R"({"rect": {"anchor": "bottom-left", "size": [400, 100]},
      "components": {"Row": {"gap": 10, "padding": 5, "align": "top-left"}}, "children": [
        {"name": "a", "rect": {"size": [50, 40]}},
        {"name": "hidden", "rect": {"size": [50, 40]}, "active": false},
        {"name": "free", "rect": "fill", "components": {"LayoutItem": {"ignore": true}}},
        {"name": "b", "rect": "fill", "components": {"LayoutItem": {"grow": 1}}}]})");
  EXPECT_EQ(root.Find("a")->WorldBox(), (Box{{5, 55}, {55, 95}}));
  // Of the 400 units, padding takes 10, the first child 50 and one gap 10, which leaves 330 for
  // the growing child: 65 to 395. The hidden and the ignored child take neither room nor a gap.
  EXPECT_EQ(root.Find("b")->WorldBox(), (Box{{65, 5}, {395, 95}}));
  EXPECT_EQ(root.Find("free")->size(), (Vec2{400, 100}));

  // Nothing that the row depends on has changed, so the next frame must not put the child back: 55
  // + 3 = 58.
  root.Find("a")->SetAnchoredPosition(root.Find("a")->anchoredPosition() + Vec2{0, 3});  // as an animation would
  Scene::RunFrame();
  EXPECT_EQ(root.Find("a")->WorldBox().min.y, 58);
  root.Find("hidden")->SetActive(true);
  Scene::RunFrame();
  // The child now shown takes 50 and another gap of 10, which moves the start from 65 to 125.
  EXPECT_EQ(root.Find("b")->WorldBox().min.x, 125);
}

TEST(Layout, NestedGroupsAndTextsFitTheirContentInOneFrame) {
  Object& root = Screen(R"({"name": "column", "rect": {"anchor": "top-left", "size": [220, 0]},
      "components": {"Column": {"fit": "height", "stretch": true, "gap": 0}}, "children": [
        {"name": "text", "rect": {}, "components": {"Text": {"fit": "height", "text": "one"}}},
        {"name": "grid", "rect": {}, "components": {"Grid": {"fit": "height", "gap": 20, "cell": [100, 50]}},
         "children": [{"name": "a", "rect": {}}, {"name": "b", "rect": {}}, {"name": "c", "rect": {}}]}]})");
  // Taller text has to reach the column's height and the grid's place within the same frame.
  Named<Text>(root, "text").SetText("one\ntwo\nthree");
  Scene::RunFrame();
  const float text = 3 * Font::Bold().LineHeight(24);
  // A width of 220 holds two cells of 100 with a gap of 20, so three cells need two rows: 50 + 20
  // + 50 = 120.
  EXPECT_NEAR(root.Find("column")->size().y, text + 120, 0.01f);
  EXPECT_NEAR(root.Find("c")->WorldBox().min.y, 720 - text - 120, 0.01f);
  EXPECT_NEAR(root.Find("b")->WorldBox().min.x, 120, 0.01f);
}

TEST(TextLayout, WrapsThenShrinksThenOverflows) {
  // The one extra unit keeps rounding from breaking the line that should just fit. The empty line
  // between two line breaks is kept.
  const float width = Font::Bold().Width("gold mine", 20);
  const TextLayout wrapped = LayOutText("gold mine gold\n\nmine", Within({width + 1, 200}));
  EXPECT_THAT(Lines(wrapped), ElementsAre("gold mine", "gold", "", "mine"));
  EXPECT_EQ(wrapped.size, 20);

  // A single word cannot wrap, so its size gives way instead.
  const TextLayout shrunk = LayOutText("goldmine", Within({width * 0.7f, 200}));
  EXPECT_THAT(Lines(shrunk), ElementsAre("goldmine"));
  EXPECT_LT(shrunk.size, 20);
  EXPECT_FALSE(shrunk.overflows);

  // Even at the smallest size this does not fit, so the size stops at 10 and the layout says that
  // it overflows.
  const TextLayout crammed = LayOutText("gold mine gold mine", Within({width * 0.3f, 20}));
  EXPECT_EQ(crammed.size, 10);
  EXPECT_TRUE(crammed.overflows);
}

TEST(Font, ReadsLettersAndKernsEachPairInItsOrder) {
  // The é takes two bytes. The last byte can begin no letter in UTF-8 and is read as the
  // replacement character; it must still be taken off the text, or the loop would not end.
  std::string_view text = "Av\xc3\xa9\xff";
  std::u32string letters;
  while (!text.empty()) letters += TakeLetter(text);
  EXPECT_EQ(letters, U"Av\u00e9\ufffd");

  // Plain letters and others, asked for in either order and again, measure alike.
  const Font& font = Font::Bold();
  // The second argument is the letter before, with 0 for none, so V after A and A after V are
  // different pairs.
  const float alone = font.Advance('V', 0, 1), afterA = font.Advance('V', 'A', 1);
  EXPECT_NE(afterA, alone);
  EXPECT_EQ(font.Advance('A', 'V', 1), font.Advance('A', 'V', 1));
  EXPECT_EQ(font.Width("AV\u00e9V", 1),
            font.Advance('A', 0, 1) + afterA + font.Advance(U'\u00e9', 'V', 1) + font.Advance('V', U'\u00e9', 1));
  EXPECT_EQ(font.Advance('V', 'A', 1), afterA);
}

TEST(TextLayout, ReadsKnownTagsAndShowsTheRest) {
  // No room given means no limit. An unclosed "<2" and an unknown tag stay as text, while the
  // colour tag splits the line into three runs.
  const TextLayout layout = LayOutText("1 <2 <color=#ff0000>red</color> <i>", Within({}));
  EXPECT_THAT(Lines(layout), ElementsAre("1 <2 red <i>"));
  ASSERT_EQ(layout.lines[0].runs.size(), 3u);
  EXPECT_EQ(layout.lines[0].runs[1].color, Rgb(0xff0000));
  EXPECT_EQ(layout.lines[0].runs[2].color, std::nullopt);
}

TEST(Text, AKeyFollowsTheLanguageAndAnUnknownOneIsReported) {
  testing_support::LogCapture log;
  std::string word = "Play";
  // The word is captured by reference, so changing it later acts as a change of language once the
  // texts are told to look again.
  Text::SetLocalizer([&](const std::string& key) { return key == "play" ? std::optional(word) : std::nullopt; });
  // The second text is inactive: it is not among the visible ones, but its unknown key is reported
  // all the same.
  Screen(R"({"components": {"Text": {"key": "play"}}}, {"active": false, "components": {"Text": {"key": "typo"}}})");
  EXPECT_THAT(log.errors, ElementsAre(HasSubstr("typo")));
  ASSERT_EQ(ui::VisibleTexts().size(), 1u);
  word = "Jugar";
  Text::Relocalize();
  EXPECT_THAT(Lines(ui::VisibleTexts()[0].text->Layout()), ElementsAre("Jugar"));
}

}  // namespace
}  // namespace engine::touching
