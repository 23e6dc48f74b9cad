/*
 * Checks body motion and trigger contacts with numbers worked out by hand. Bodies are built from
 * JSON, the scene runs for whole seconds in steps of 0.02 s, and the speeds, places or names met
 * are compared.
 */
#include <gmock/gmock.h>

#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/scene/prefab.h"
#include "platform/scene/scene.h"

namespace engine {
namespace {

struct Pusher : Component {
  void OnPhysicsStep() override { object().Require<Body>().AddForce({50, 0}); }
};

Body& MakeBody(std::string_view json) { return Prefab::Parse(json).Instantiate<Body>(); }

// The speed settles where drag balances the push: 50 / (2.5 * 8) = 2.5. After three seconds at
// drag 8 the remaining difference is far below the tolerance.
TEST(Body, SettlesAtForceOverMassAndDrag) {
  Body& body = MakeBody(R"({"components": {"Body": {"mass": 2.5, "drag": 8}}})");
  body.object().Add<Pusher>();
  Scene::RunFor(3);
  EXPECT_NEAR(body.velocity.x, 2.5, 1e-3);

  // Drawn evenly, though only five frames in six have a physics step.
  for (int frame = 0; frame < 12; ++frame) {
    const float before = body.object().drawnPosition().x;
    Scene::RunFrame();
    EXPECT_NEAR(body.object().drawnPosition().x - before, 2.5 / 60, 1e-3);
  }
}

TEST(Body, AForceFromAFrameActsForOneStep) {
  Body& body = MakeBody(R"({"components": {"Body": {"mass": 2}}})");
  body.AddForce({100, 0});
  Scene::RunFor(1);
  // One step of 0.02 s at 100 / 2 = 50 gives a speed of 1; a force kept for longer would give
  // more. Without drag, the next second then moves the body from -7 to -6.
  EXPECT_FLOAT_EQ(body.velocity.x, 1);
  body.SetPosition({-7, 3});
  Scene::RunFor(1);
  EXPECT_NEAR(body.position().x, -6, 1e-3);
}

// The arrow covers 25 * 0.02 = 0.5 in a step, so it can jump from 5.0 to 5.5 across both boxes.
// They must be found along the path and sorted by distance, as "far" is listed first.
TEST(Collider, AFastTriggerMeetsThinBoxesOnceAndInOrder) {
  Prefab::Parse(R"({"children": [
    {"name": "far", "position": [5.2, 0], "components": {"Collider": {"size": [0.05, 1]}}},
    {"name": "near", "position": [5.1, 0], "components": {"Collider": {"size": [0.05, 1]}, "Body": {}}},
    {"name": "off", "position": [3, 0], "components": {"Collider": {"enabled": false}}},
    {"name": "above", "position": [4, 2], "components": {"Collider": {}}}]})")
      .Instantiate();
  Body& arrow =
      MakeBody(R"({"components": {"Body": {"velocity": [25, 0]}, "Collider": {"size": 0.05, "trigger": true}}})");
  std::vector<std::string> met;
  arrow.object().Require<Collider>().entered.Subscribe(&arrow,
                                                       [&](Collider& box) { met.push_back(box.object().name()); });
  Scene::RunFor(1);
  EXPECT_THAT(met, testing::ElementsAre("near", "far"));
}

}  // namespace
}  // namespace engine
