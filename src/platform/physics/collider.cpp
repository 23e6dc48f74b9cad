/*
 * Enters an enabled collider in the world's trigger or hit-box list, which the contact search
 * reads after each step.
 */
#include "platform/physics/collider.h"

#include "platform/physics/physics_world.h"

namespace engine {
namespace {

const bool kRegistered = Register<Collider>();

}  // namespace

void Collider::Describe(Fields& fields) { fields("size", size)("offset", offset)("trigger", trigger); }

void Collider::OnEnable() {
  PhysicsWorld& world = PhysicsWorld::Instance();
  (trigger ? world.triggers : world.hitBoxes).push_back(this);
}

// Both lists are searched because `trigger` may have changed since OnEnable. With `touching`
// emptied, a collider still overlapped after re-enabling counts as newly entered.
void Collider::OnDisable() {
  std::erase(PhysicsWorld::Instance().triggers, this);
  std::erase(PhysicsWorld::Instance().hitBoxes, this);
  touching.clear();
}

}  // namespace engine
