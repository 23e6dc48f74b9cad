/*
 * Plays particle systems built from snippets of JSON, and checks when they report their end and
 * where their particles are drawn.
 */
#include "platform/draw/particles.h"

#include <gmock/gmock.h>

#include "platform/draw/camera.h"
#include "platform/draw/scene_drawing.h"
#include "platform/scene/prefab.h"
#include "platform/scene/scene.h"

namespace engine {
namespace {

ParticleSystem& Make(const std::string& fields) {
  return Prefab::Parse(R"({"components": {"ParticleSystem": {)" + fields + "}}}").Instantiate<ParticleSystem>();
}

float DrawnX() {
  DrawList list;
  DrawScene(list);
  // The middle of two opposite corners is the centre of the quad. At least one particle must be
  // drawn, or at() throws.
  const auto& corners = list.quads.at(0).corners;
  return Camera::Main().ScreenToWorld((corners[0].position + corners[2].position) / 2).x;
}

TEST(ParticlesTest, ReportsItsEndOnceTheLastParticleIsGoneAndCanPlayAgain) {
  ParticleSystem& system = Make(R"("burst": 5, "rate": 10, "duration": 0.52, "life": 1, "whenStopped": "deactivate")");
  int stops = 0;
  system.stopped.Subscribe(&system, [&] { ++stops; });
  for (int run = 0; run < 2; ++run) {
    system.object().SetActive(true);
    Scene::RunFor(0.9f);
    // The burst gives 5 and 0.52 seconds at a rate of 10 give 5 more. At 0.9 seconds none has
    // lived its full second; by 1.7 all are gone.
    EXPECT_EQ(system.particleCount(), 10);
    EXPECT_EQ(stops, run);
    Scene::RunFor(0.8f);
    EXPECT_EQ(stops, run + 1);
    EXPECT_FALSE(system.object().activeSelf());
  }
}

TEST(ParticlesTest, BurstsWhereItIsPutAfterActivationAndLeavesWorldParticlesBehind) {
  ParticleSystem& system = Make(R"("burst": 1, "speed": 0)");
  // Moved before the first frame, so the burst must appear at 3 and not at the origin. With no
  // speed, it stays there when the system moves on.
  system.object().SetPosition(Vec2{3, 0});
  Scene::RunFrame();
  system.object().SetPosition(Vec2{-2, 0});
  Scene::RunFrame();
  EXPECT_NEAR(DrawnX(), 3, 1e-3f);
}

}  // namespace
}  // namespace engine
