// The least a battle frame can cost: damped bodies stepped by Box2D and 16-bone figures posed into quads, with no AI
// and no scene. BattleFrame is judged against it, so that the budget holds on any machine.

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <array>
#include <cmath>
#include <span>
#include <vector>

namespace {

// A row of keys has one value more than its 8 intervals, so that Pose can read `key + 1` in the
// last of them.
constexpr int kBones = 16, kKeys = 8, kCorners = 4;
using Keys = std::array<std::array<float, kKeys + 1>, kBones>;

// The body moves by force and damping alone: its empty mask lets it touch nothing, and it cannot
// turn. The shape and the definitions may live on the stack because Box2D copies them.
b2Body* AddBody(b2World& world, int index) {
  b2BodyDef definition;
  definition.type = b2_dynamicBody;
  definition.position.Set(index * 0.5f, index % 4 * 0.6f);
  definition.linearDamping = 5;
  definition.fixedRotation = true;
  b2PolygonShape box;
  box.SetAsBox(0.25f, 0.9f);
  b2FixtureDef fixture;
  fixture.shape = &box;
  fixture.density = 1;
  fixture.isSensor = true;
  fixture.filter.maskBits = 0;
  b2Body* body = world.CreateBody(&definition);
  body->CreateFixture(&fixture);
  return body;
}

Keys MakeKeys() {
  Keys keys{};
  for (int bone = 0; bone < kBones; ++bone) {
    for (int key = 0; key <= kKeys; ++key) keys[bone][key] = std::sin(bone + key * 0.785f) * 0.6f;
  }
  return keys;
}

// `time` counts key intervals and must lie from 0 to below kKeys: 2.25 blends keys 2 and 3, a
// quarter of the way. `vertices` needs room for 16 * 4 = 64 entries.
void Pose(const Keys& keys, float time, SDL_FPoint root, SDL_Vertex* vertices) {
  const int key = static_cast<int>(time);
  float x = 0, y = 0, angle = 0;
  for (int bone = 0; bone < kBones; ++bone) {
    // Every fourth bone starts again at the root, which makes four limbs of four bones. Within a
    // limb the angles add up, and each bone begins at the tip of the one before.
    if (bone % 4 == 0) x = root.x, y = root.y, angle = bone * 0.39f;
    angle += std::lerp(keys[bone][key], keys[bone][key + 1], time - key);
    const float cosine = std::cos(angle), sine = std::sin(angle);
    for (int corner = 0; corner < kCorners; ++corner) {
      // In the bone's own axes the corners are (0, -5), (0, 5), (26, -5) and (26, 5).
      const int end = corner / 2, side = corner % 2;
      const float along = end * 26.f, across = side * 10.f - 5;
      *vertices++ = {{x + cosine * along - sine * across, y + sine * along + cosine * across},
                     {255, 255, 255, 255},
                     {end * 1.f, side * 1.f}};
    }
    x += cosine * 26, y += sine * 26;
  }
}

void Floor(benchmark::State& state) {
  const int units = static_cast<int>(state.range(0));
  b2World world({0, 0});
  std::vector<b2Body*> bodies;
  for (int index = 0; index < units; ++index) bodies.push_back(AddBody(world, index));
  const Keys keys = MakeKeys();
  std::vector<SDL_Vertex> vertices(units * kBones * kCorners);

  int frame = 0;
  for ([[maybe_unused]] auto iteration : state) {
    if (frame % 6 != 0) {  // 50 physics steps to 60 frames
      // The push changes direction every 120 frames, so the bodies swing to and fro instead of
      // drifting off one way.
      for (b2Body* body : bodies) body->ApplyForceToCenter({frame / 120 % 2 ? -10.f : 10.f, 0}, true);
      world.Step(0.02f, 8, 3);
    }
    for (int unit = 0; unit < units; ++unit) {
      // Wraps the figure into a strip 1200 wide: a body at x = 10 gives 2300, which becomes 1100.
      // The added 2000 keeps the sum positive for bodies somewhat left of the origin.
      const SDL_FPoint root{std::fmod(bodies[unit]->GetPosition().x * 30 + 2000, 1200.f), 520.f + unit % 4 * 40};
      // The 8 intervals pass in 60 frames, and each figure is one frame ahead of the one before: a
      // sum of 15 gives 0.25 * 8 = 2, exactly on key 2.
      Pose(keys, std::fmod((frame + unit) / 60.f, 1.f) * kKeys, root, &vertices[unit * kBones * kCorners]);
    }
    // Nothing reads the vertices, so without these two calls the compiler could drop the work
    // being timed.
    benchmark::DoNotOptimize(vertices.data());
    benchmark::ClobberMemory();
    ++frame;
  }
}

BENCHMARK(Floor)->Arg(80)->Arg(320)->Iterations(6000)->Unit(benchmark::kMicrosecond);

}  // namespace
