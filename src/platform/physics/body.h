#pragma once

#include "platform/scene/component.h"

class b2Body;

namespace engine {

inline constexpr Vec2 kGravity{0, -9.81f};

/// Moves its object by forces, drag and gravity, while the object is active. The object's position is the body's:
/// setting it moves the body at once. Bodies neither collide nor turn; see Collider for contacts.
class Body : public Component {
 public:
  Body() = default;
  ~Body() override;

  float mass = 1;
  /// Linear damping: under a steady force the speed settles at force / (mass × drag).
  float drag = 0;
  float gravityScale = 0;
  /// Moves by its velocity alone.
  bool kinematic = false;
  Vec2 velocity;

  /// Acts for exactly the next physics step.
  void AddForce(Vec2 force) { pendingForce += force; }
  void AddImpulse(Vec2 impulse) {
    if (!kinematic) velocity += impulse / mass;
  }
  Vec2 position() const { return object().position().xy(); }
  void SetPosition(Vec2 value) { object().SetPosition(value); }
  /// Where it stood before the last step.
  Vec2 previousPosition() const { return previous; }

  void Describe(Fields& fields) override;
  void OnEnable() override;
  /// Also stops it, so that a pooled object comes back at rest.
  void OnDisable() override;

 private:
  friend class PhysicsWorld;

  void BeforeSolve();
  void AfterSolve();
  void Interpolate(float fraction);
  void Release();

  b2Body* solid = nullptr;
  Vec2 pendingForce, previous, solved;
};

}  // namespace engine
