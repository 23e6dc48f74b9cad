/*
 * Checks that a control handed to the tutorial popup moves under it without shifting on screen,
 * and returns to its parent, child index and authored rect when another control is lifted or the
 * popup hides.
 */
#include "menus/settings/popup_tutorial.h"

#include <gtest/gtest.h>

#include "platform/scene/prefab.h"

namespace quillmar {
namespace {

TEST(PopupTutorial, PutsALiftedControlBackAsItWas) {
  engine::Object& panel = engine::Prefab::Parse(R"({ "rect": { "size": [400, 200] }, "children": [
    { "name": "first", "rect": { "anchor": "left-fill", "size": [80, 0], "margin": 8 } },
    { "name": "second", "rect": { "anchor": "top-right", "size": [60, 40] } } ] })")
                              .Instantiate();
  engine::Object& first = panel.child(0);
  engine::Object& second = panel.child(1);
  // A copy, since the comparison further down needs the rect as it was before the lift.
  const engine::Rect authored = *first.rect();
  const engine::Vec2 place = first.position().xy(), size = first.size();

  const auto pointer = GamePlugins::PopupManager::ShowPopup<PopupTutorial>();
  pointer->SetupTouch(first);
  EXPECT_EQ(first.parent(), &pointer->object());
  EXPECT_LT((first.position().xy() - place).Length(), 0.01f);
  EXPECT_EQ(first.size(), size);

  // No Hide comes between: lifting the second control must itself return the first, and to index
  // 0, not to the end of the children.
  pointer->SetupTouch(second);
  EXPECT_EQ(&panel.child(0), &first);
  EXPECT_EQ(*first.rect(), authored);

  pointer->Hide();
  EXPECT_EQ(panel.children(), (std::vector{&first, &second}));
}

}  // namespace
}  // namespace quillmar
