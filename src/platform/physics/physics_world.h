#pragma once

#include <vector>

#include "platform/physics/body.h"
#include "platform/physics/collider.h"

class b2World;

namespace engine {

/// Steps the live bodies and finds the triggers' contacts. Only the physics components talk to it.
class PhysicsWorld {
 public:
  static PhysicsWorld& Instance();

  b2World& solver() { return *world; }
  void Solve();
  void Interpolate();

  std::vector<Body*> bodies;
  std::vector<Collider*> triggers, hitBoxes;

 private:
  struct Target {
    Box bounds;
    Collider* collider;
  };
  struct Contact {
    Ref<Collider> trigger, other;
    float fraction;
  };

  PhysicsWorld();
  void FindContacts();
  void Sweep(Collider& trigger, float widestTarget);

  b2World* world;
  std::vector<Target> targets;
  std::vector<Contact> contacts;
  std::vector<Ref<Collider>> touchedBefore;
};

}  // namespace engine
