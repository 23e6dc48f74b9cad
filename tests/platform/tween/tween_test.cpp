/*
 * Checks curves by sampling them, and tweens by running the scene for set times and comparing
 * objects with the values worked out for that moment. Tweens are started first and then moved on
 * by the frames that the scene runs. Callbacks count how often they come, or fail the test where a
 * tween that ended early must stay silent.
 */
#include "platform/tween/tween.h"

#include <gmock/gmock.h>

#include "platform/scene/scene.h"

namespace engine {
namespace {

TEST(Ease, EveryCurveRunsFromZeroToOneWithoutAJump) {
  for (const Ease ease : EnumValues<Ease>()) {
    // The step curve jumps by design. For the others, 0.03 over a step of 0.001 allows a slope of
    // up to 30.
    if (ease == Ease::kStep) continue;
    for (int i = 0; i < 1000; ++i) {
      const float t = static_cast<float>(i) / 1000;
      ASSERT_NEAR(Eased(ease, t), Eased(ease, t + 0.001f), 0.03f) << EnumName(ease) << " at " << t;
    }
  }
  EXPECT_FLOAT_EQ(Eased(Ease::kOutQuad, 0.5f), 0.75f);
  EXPECT_GT(Eased(Ease::kOutBack, 0.7f), 1);
}

TEST(Tween, WaitsForItsDelayAndItsClockThenCompletesOnce) {
  Object& object = Object::Create("o");
  int completed = 0;
  tween::MoveLocalX(object, 20, 1).SetEase(Ease::kLinear).SetDelay(0.5f).OnComplete([&] { ++completed; });
  tween::Rotate(object, 90, 1).SetClock(Clock::kReal);
  Time::SetScale(0);
  Scene::RunFor(1);
  EXPECT_EQ(object.localRotation(), 90);
  // The move reads its start when its delay ends: half a second of waiting and half of the linear
  // move lead from 10 to 15, where a start of 0 would give 10.
  object.SetLocalPosition(Vec2{10, 0});
  Time::SetScale(1);
  Scene::RunFor(1);
  EXPECT_NEAR(object.position().x, 15, 0.01f);
  Scene::RunFor(0.5f);
  EXPECT_EQ(object.position().x, 20);
  Scene::RunFor(1);
  EXPECT_EQ(completed, 1);
}

TEST(Tween, EndsWithItsOwnerOrWhenKilled) {
  Object& doomed = Object::Create("doomed");
  Object& kept = Object::Create("kept");
  const auto fail = [] { ADD_FAILURE(); };
  const Tween orphan = tween::Sequence(kept).Append(tween::Scale(doomed, 2, 1).OnComplete(fail)).SetLoops(2);
  // The call destroys the owner of the very sequence that runs it, so neither the next call nor
  // the completion may follow.
  tween::Sequence(doomed).AppendInterval(0.2f).AppendCall([&] { doomed.Destroy(); }).AppendCall(fail).OnComplete(fail);
  const Tween killed = tween::Scale(kept, 2, 1).OnComplete(fail);
  Scene::RunFor(0.5f);
  killed.Kill();
  Scene::RunFor(2);
  EXPECT_NEAR(kept.localScale().x, 1.75f, 0.01f);
  EXPECT_FALSE(orphan.IsPlaying());
}

TEST(Tween, ALoopingSequenceRepeatsItsStepsWithoutDrifting) {
  Object& object = Object::Create("o");
  int calls = 0;
  float highest = 0;
  const Tween loop = tween::Sequence(object)
                         .Append(tween::Jump(object, {}, 10, 2, 0.5f))
                         .Join(tween::ShakeRotation(object, 0.5f, 25))
                         .Append(tween::PunchScale(object, {1, 1}, 0.25f))
                         .AppendCall([&] { ++calls; })
                         .AppendInterval(0.25f)
                         .SetLoops(Tween::kForever);
  Scene::RunFor(9);
  for (int frame = 0; frame < 54; ++frame) {
    Scene::RunFrame();
    highest = std::max(highest, object.position().y);
  }
  // A round lasts 0.5 + 0.25 + 0.25 seconds and calls at 0.75, so the tenth call comes at 9.75.
  EXPECT_EQ(calls, 10);
  EXPECT_NEAR(highest, 10, 0.5f);
  EXPECT_EQ(object.position().y, 0);
  EXPECT_EQ(object.localRotation(), 0);
  EXPECT_EQ(object.localScale(), (Vec2{1, 1}));
  EXPECT_TRUE(loop.IsPlaying());
}

TEST(Tween, AYoyoComesBack) {
  Object& object = Object::Create("o");
  const Tween there = tween::Scale(object, 3, 1).SetLoops(2, true);
  Scene::RunFor(1);
  EXPECT_NEAR(object.localScale().x, 3, 0.01f);
  // Completing goes to the end of both passes, which is the starting scale and not 3.
  there.Complete();
  EXPECT_EQ(object.localScale().x, 1);
}

}  // namespace
}  // namespace engine
