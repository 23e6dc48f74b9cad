/*
 * Checks how prefabs in JSON become objects: rows reused from kit files, overrides, references
 * between components, and the errors for faulty data. Note and Board list their fields in
 * Describe, through which the JSON values are filled in. The fixture adds the test's content
 * folder and captures the log, because mistakes are logged and not thrown.
 */
#include <gmock/gmock.h>

#include "platform/scene/prefab.h"
#include "platform/scene/scene.h"
#include "support/clean_state.h"
#include "support/log_capture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Note : Component {
  std::string text;
  int count = 7;
  void Describe(Fields& fields) override { fields("text", text)("count", count); }
};

struct Board : Component {
  Ref<Note> label;
  Ref<Object> extra;
  std::vector<Ref<Note>> rows;
  // A reference under Optional may stay empty without an error, while a missing label is reported.
  void Describe(Fields& fields) override { fields("label", label).Optional("extra", extra)("rows", rows); }
};

// Runs at start-up, before a test parses JSON that names these components.
const bool kRegistered = Register<Note, Board>();

class TemplateTest : public testing::Test {
 protected:
  TemplateTest() { AddContentRoot(testing_support::SourcePath("tests/platform/scene/content")); }
  testing_support::LogCapture log;
};

TEST_F(TemplateTest, UsesOverridesAndBindsReferences) {
  const Prefab prefab = Prefab::Parse(R"({
    "rect": { "size": [400, 300] }, "components": { "Board": { "rows": "./*" } },
    "children": [
      { "use": "kit/row", "name": "First", "label": "one" },
      { "use": "kit/row", "count": 2, "children": [
        { "name": "*/label", "components": { "Note": { "text": "changed" } } }, { "name": "Spare", "remove": true } ] } ] })");
  EXPECT_TRUE(prefab.Has<Board>());
  // Has looks at the root alone; the notes sit further down.
  EXPECT_FALSE(prefab.Has<Note>());

  Board& board = prefab.Instantiate<Board>();
  ASSERT_EQ(board.rows.size(), 2u);
  // The JSON gives no label, so it is bound to a descendant called "label", here the one in the
  // first row.
  EXPECT_EQ(board.label, board.rows[0]);
  EXPECT_FALSE(board.extra);
  EXPECT_EQ(board.rows[0]->text, "<one>");
  EXPECT_EQ(board.rows[0]->count, 7);
  EXPECT_EQ(board.rows[1]->text, "changed");
  EXPECT_EQ(board.rows[1]->count, 2);
  EXPECT_EQ(board.object().Find("row/Spare"), nullptr);

  Object& first = *board.object().Find("First");
  // The board spans -200 to 200, which leaves the row 10 in from the left and 30 from the right.
  EXPECT_EQ(first.WorldBox(), (Box{{-190, 100}, {170, 150}}));
  board.object().SetSize({600, 300});
  // The copy is laid out against the widened board, -300 to 300, with the same margins: -290 to
  // 270.
  EXPECT_EQ(Clone(first, &board.object()).WorldBox(), (Box{{-290, 100}, {270, 150}}));
  EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(TemplateTest, EachMistakeIsOneErrorThatNamesItsPlace) {
  // Each pair is a faulty prefab and a part of the message it must give. The misspelt names are
  // the faults under test, so they must stay misspelt.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"name": "A", "components": {"Note": {"txet": ""}}})", "A: Note: unknown field \"txet\""},
      {R"({"name": "A", "components": {"Note": {"count": []}}})", "A: Note.count: expected a whole number"},
      {R"({"components": {"Nope": {}}})", "unknown component \"Nope\""},
      {R"({"components": {"Board": {}}})", "no descendant \"label\""},
      {R"({"components": {"Board": {"label": "Gone"}}})", "Board.label: no object \"Gone\""},
      {R"({"children": [{"use": "kit/none"}]})", "kit/none.json: no such file"},
      {R"({"extends": "kit/row", "lable": ""})", "has no parameter \"lable\""},
      {R"({"extends": "kit/row", "children": [{"name": "Panel/gone"}]})", "no such inherited object"},
      {R"({"extends": "kit/loop"})", "uses itself"},
      {R"({"rect": "middle"})", "unknown anchor"}};
  for (const auto& [text, message] : cases) {
    // ElementsAre accepts exactly one error, so those of the previous case must go first.
    log.errors.clear();
    Prefab::Parse(text).Instantiate();
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr(message))) << text;
  }
}

}  // namespace
}  // namespace engine
