/*
 * Checks how injected key and touch events reach components and the UI. Listener tallies what it
 * sees in physics steps and in frames. Each test injects events first, then runs the scene, and
 * compares the tallies or asks Input directly.
 */
#include "platform/input/input.h"

#include <gmock/gmock.h>

#include "platform/scene/scene.h"

namespace engine {
namespace {

using Kind = TouchEvent::Kind;

struct Listener : Component {
  void OnPhysicsStep() override { stepsWithKey += Input::KeyHeld(Key::kSpace); }
  void OnFrame() override {
    presses += Input::KeyPressed(Key::kSpace);
    for (const Touch& touch : Input::Touches()) phases.push_back(touch.phase);
  }

  int stepsWithKey = 0, presses = 0;
  std::vector<TouchPhase> phases;
};

TEST(InputTest, APhysicsStepSeesEvenTheShortestPress) {
  const Listener& listener = Object::Create("Listener").Add<Listener>();
  // RunFor counts real time, so at a tenth of the speed one second holds about five physics steps.
  // The press and its release must outlast the frames without a step.
  Time::SetScale(0.1f);
  Input::Inject(KeyEvent{Key::kSpace, true});
  Input::Inject(KeyEvent{Key::kSpace, false});
  Scene::RunFor(1);
  EXPECT_EQ(listener.stepsWithKey, 1);
  EXPECT_EQ(listener.presses, 1);
}

TEST(InputTest, TwoTapsWithinOneFrameStayTwoWhileTimeStandsStill) {
  const Listener& listener = Object::Create("Listener").Add<Listener>();
  Time::SetScale(0);
  for (const Kind kind : {Kind::kDown, Kind::kUp, Kind::kDown, Kind::kUp}) Input::Inject(TouchEvent{kind, 0, {5, 5}});
  Scene::RunFor(1);
  using enum TouchPhase;
  EXPECT_THAT(listener.phases, testing::ElementsAre(kBegan, kEnded, kBegan, kEnded));
}

TEST(InputTest, OnlyTheUiSeesInputDuringAHold) {
  // The hold lasts until the end of the scope, so the frame below runs under it.
  const Hold hold;
  Input::Inject(TouchEvent{Kind::kDown, 0, {5, 5}});
  Input::Inject(KeyEvent{Key::kEscape, true});
  Scene::RunFrame();
  EXPECT_TRUE(Input::Touches().empty());
  EXPECT_FALSE(Input::KeyPressed(Key::kEscape));
  EXPECT_EQ(Input::UiTouches().size(), 1u);
}

}  // namespace
}  // namespace engine
