/*
 * Mirrors each enabled body into a Box2D body that lives from OnEnable until Release. For a step,
 * the world calls BeforeSolve, steps the solver, then calls AfterSolve; Interpolate shifts only
 * the drawing. The component's fields and the object's position lead: they are copied in before
 * the step, and only velocity and position are read back.
 */
#include "platform/physics/body.h"

#include <box2d/box2d.h>

#include "platform/physics/physics_world.h"

namespace engine {
namespace {

const bool kRegistered = Register<Body>();

b2Vec2 ToSolver(Vec2 v) { return {v.x, v.y}; }
Vec2 FromSolver(const b2Vec2& v) { return {v.x, v.y}; }

}  // namespace

Body::~Body() { Release(); }

void Body::Describe(Fields& fields) {
  fields("mass", mass)("drag", drag)("gravityScale", gravityScale)("kinematic", kinematic)("velocity", velocity);
  if (mass <= 0) fields.Fail("the mass must be above 0");
}

void Body::OnEnable() {
  // With both equal, the drawing has no offset until a first step has run.
  previous = solved = position();
  b2BodyDef definition;
  definition.type = b2_dynamicBody;
  definition.fixedRotation = true;
  definition.position = ToSolver(solved);
  solid = PhysicsWorld::Instance().solver().CreateBody(&definition);
  PhysicsWorld::Instance().bodies.push_back(this);
}

void Body::OnDisable() {
  Release();
  velocity = pendingForce = {};
  object().SetDrawOffset({});
}

// Reached from OnDisable and again from the destructor; the second call finds `solid` null and
// does nothing.
void Body::Release() {
  if (!solid) return;
  PhysicsWorld::Instance().solver().DestroyBody(std::exchange(solid, nullptr));
  std::erase(PhysicsWorld::Instance().bodies, this);
}

void Body::BeforeSolve() {
  previous = position();
  // A position set since the last step is carried into the solver here; otherwise the solver would
  // go on from its old place.
  if (previous != FromSolver(solid->GetPosition())) solid->SetTransform(ToSolver(previous), 0);
  // These bodies have no fixtures to derive a mass from, so the field is handed over whenever it
  // differs.
  if (solid->GetMass() != mass) {
    const b2MassData data{mass, {0, 0}, 0};
    solid->SetMassData(&data);
  }
  solid->SetLinearVelocity(ToSolver(velocity));
  solid->SetLinearDamping(kinematic ? 0 : drag);
  solid->SetGravityScale(kinematic ? 0 : gravityScale);
  if (!kinematic) solid->ApplyForceToCenter(ToSolver(pendingForce), true);
  // Cleared for kinematic bodies too, so a force added meanwhile does not act once `kinematic` is
  // switched off.
  pendingForce = {};
}

void Body::AfterSolve() {
  constexpr float kRestingSpeed = 1e-6f;  // damping alone would go on into slow denormal numbers
  velocity = FromSolver(solid->GetLinearVelocity());
  if (velocity.SquaredLength() < kRestingSpeed * kRestingSpeed) velocity = {};
  solved = FromSolver(solid->GetPosition());
  if (solved != previous) SetPosition(solved);
}

void Body::Interpolate(float fraction) {
  // A body that was put somewhere else since the step has no way behind it to be drawn on.
  constexpr float kJump = 0.25f;
  const bool jumped = (position() - solved).SquaredLength() > kJump * kJump;
  // With previous x 2, solved x 3 and fraction 0.25 the offset is -1 × 0.75, so the object is
  // drawn at 2.25.
  object().SetDrawOffset(jumped ? Vec2{} : (previous - solved) * (1 - fraction));
}

}  // namespace engine
