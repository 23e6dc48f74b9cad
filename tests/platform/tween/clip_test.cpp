/*
 * Builds objects from JSON, lets scene time pass with RunFor, and compares poses, states and
 * messages with values worked out from the keys. Animation plays clips by name or on its own,
 * while Animator moves between states through bools, triggers and the ends of clips. Expected
 * values depend on the exact times run, so changing a key or a duration means working them out
 * again.
 */
#include <gmock/gmock.h>

#include "platform/tween/animation.h"
#include "platform/tween/animator.h"
#include "platform/ui/canvas.h"
#include "platform/ui/touching.h"
#include "support/log_capture.h"

namespace engine::touching {
namespace {

using testing::HasSubstr;

class ClipListener : public Component {
 public:
  int beats = 0;
  void Listen(Messages& messages) override {
    messages("Beat", [this] { ++beats; });
  }
};
// Registration runs during static initialization, so the prefab text below can name ClipListener
// as a component.
const bool kRegistered = Register<ClipListener>();

TEST(Animation, PosesAtOnceAndRunsOnACanvasWhileTimeStandsStill) {
  Object& root = Screen(R"({"name": "popup", "components": {"Animation": {"clips": [{"name": "Show", "tracks": {
      ".": {"alpha": [[0, 0], [1, 1]]},
      "Panel": {"scale": [[0, 0], [1, 2, "in-quad"]], "active": [[0, false], [0.25, true]]}}}]}},
      "children": [{"name": "Panel"}]})");
  Time::SetScale(0);
  auto& animation = Named<Animation>(root, "popup");
  EXPECT_FALSE(animation.Play("Hide"));
  EXPECT_TRUE(animation.Play("Show"));
  // Play applies the keys at time 0 itself, before any frame has run.
  EXPECT_EQ(Named<CanvasGroup>(root, "popup").alpha, 0);
  EXPECT_FALSE(root.Find("Panel")->activeSelf());
  Scene::RunFor(0.5f);
  // Halfway through, in-quad gives 2 * 0.5 * 0.5 = 0.5, where a linear track would give 1.
  EXPECT_NEAR(root.Find("Panel")->localScale().x, 0.5f, 0.01f);
  EXPECT_TRUE(root.Find("Panel")->activeSelf());
  Scene::RunFor(0.5f);
  EXPECT_FALSE(animation.IsPlaying());
  EXPECT_EQ(Named<CanvasGroup>(root, "popup").alpha, 1);
}

TEST(Animation, ALoopSendsEachEventOnceAPassAndOffsetsFromWhereverTheObjectIs) {
  Object& object = Prefab::Parse(R"({"position": [5, 5], "components": {"ClipListener": {}, "Animation": {"play": {
      "loop": true, "tracks": {".": {"offset": [[0, [0, 0]], [0.5, [0, 8]], [1, [0, 0]]]}},
      "events": [[0, "Beat"], [0.4, "Beat"], [1, "Beat"]]}}}})")
                       .Instantiate();
  Scene::RunFor(3.5f);
  // Three full passes send three beats each, with the one at 1 and the next pass's at 0 both
  // counted; the half pass adds those at 0 and 0.4, making 11.
  EXPECT_EQ(object.Require<ClipListener>().beats, 11);
  EXPECT_NEAR(object.position().y, 13, 0.01f);
}

TEST(Animator, FollowsBoolsTriggersAndEnds) {
  Object& root = Screen(R"({"name": "bar", "components": {"Animator": {"start": "Shut", "states": {
      "Shut": {"tracks": {".": {"scale": [[0, 1], [0.5, 0]]}}}, "Open": {"tracks": {".": {"scale": [[0, 0], [0.5, 1]]}}},
      "Blink": {"seconds": 0.5}}, "transitions": [{"from": "Shut", "to": "Open", "when": "IsVisible"},
      {"from": "Open", "to": "Shut", "unless": "IsVisible"}, {"from": "Blink", "to": "Open"}]}}})");
  auto& animator = Named<Animator>(root, "bar");
  // Shut scales from 1 to 0, so a start state is shown at its end rather than played in.
  EXPECT_EQ(animator.object().localScale().x, 0);
  animator.SetBool("IsVisible", true);
  Scene::RunFor(1);
  EXPECT_EQ(animator.object().localScale().x, 1);
  // No transition leads to Blink: the trigger enters the state of that name directly.
  animator.SetTrigger("Blink");
  animator.SetBool("IsVisible", false);
  Scene::RunFor(0.25f);
  EXPECT_EQ(animator.state(), "Blink");
  // Blink ends after 0.5 seconds and passes to Open, which goes on to Shut because IsVisible is
  // false, without waiting for Open's own clip to finish.
  Scene::RunFor(0.5f);
  EXPECT_EQ(animator.state(), "Shut");
}

TEST(Animator, ReportsBrokenContent) {
  testing_support::LogCapture log;
  Screen(R"({"components": {"Animator": {"start": "Gone", "states": {
      "a": {"tracks": {"Nobody": {"scale": [[1, 1], [0, 2]]}}}}}}, "active": false})");
  // Exactly three errors are expected, in any order: keys that run backwards, a track for a child
  // that does not exist, and an undefined start state. The object being inactive does not silence
  // them.
  EXPECT_THAT(log.errors, testing::UnorderedElementsAre(HasSubstr("order"), HasSubstr("Nobody"), HasSubstr("Gone")));
}

}  // namespace
}  // namespace engine::touching
