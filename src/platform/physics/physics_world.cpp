/*
 * Steps the live bodies, then tells triggers what they ran into. Two stage hooks drive it, one for
 * Solve and a later one for Interpolate. Solve notes where the triggers stand, moves the bodies
 * and collects every contact before it raises the first event, so handlers that enable or disable
 * colliders do not disturb the search.
 */
#include "platform/physics/physics_world.h"

#include <box2d/box2d.h>

#include "platform/core/log.h"
#include "platform/scene/scene.h"

namespace engine {
namespace {

const bool kSolves = Scene::AtStage(Stage::kPhysicsSolve, [] { PhysicsWorld::Instance().Solve(); });
const bool kInterpolates = Scene::AtStage(Stage::kAfterPhysics, [] { PhysicsWorld::Instance().Interpolate(); });

/// How far along its way a box moving from `from` to `to` first touches `target`.
std::optional<float> FirstTouch(const Box& from, const Box& to, const Box& target) {
  // Growing the target by the moving box's size lets that box be treated as a point. A box 1 wide
  // and a target 2 wide centred on x 10 give a reach from 8.5 to 11.5; a centre going from 0 to 17
  // touches it at fraction 0.5.
  const Box reach = Box::Around(target.centre(), target.size() + to.size());
  const Vec2 start = from.centre(), end = to.centre();
  // The solver's ray cast reports no hit for a ray that starts inside the box, so an overlap at
  // the start is answered here.
  if (reach.Contains(start)) return 0.f;
  const b2AABB box{{reach.min.x, reach.min.y}, {reach.max.x, reach.max.y}};
  b2RayCastOutput hit;
  if (!box.RayCast(&hit, {{start.x, start.y}, {end.x, end.y}, 1})) return std::nullopt;
  return hit.fraction;
}

}  // namespace

PhysicsWorld::PhysicsWorld() : world(new b2World({kGravity.x, kGravity.y})) {
  world->SetAllowSleeping(false);
  // The bodies have no fixtures for continuous collision to work on; Sweep catches fast triggers
  // instead.
  world->SetContinuousPhysics(false);
}

PhysicsWorld& PhysicsWorld::Instance() {
  // Never deleted, so a component destroyed late in the program's exit can still take itself off
  // the lists.
  static auto& instance = *new PhysicsWorld;
  return instance;
}

void PhysicsWorld::Solve() {
  // Must come before the bodies move: each sweep runs from these bounds to those after the step.
  for (Collider* trigger : triggers) trigger->sweptFrom = trigger->Bounds();
  for (Body* body : bodies) body->BeforeSolve();
  world->Step(kPhysicsStepSeconds, 1, 0);  // there are no constraints to iterate over
  for (Body* body : bodies) body->AfterSolve();

  FindContacts();
  for (const Contact& contact : contacts) {
    // An earlier handler may have switched either off.
    if (!contact.trigger || !contact.other || !contact.trigger->isLive() || !contact.other->isLive()) continue;
    Guarded("trigger contact", [&] { contact.trigger->entered.Raise(*contact.other); });
  }
}

void PhysicsWorld::Interpolate() {
  const float fraction = Time::PhysicsFraction();
  for (Body* body : bodies) body->Interpolate(fraction);
}

void PhysicsWorld::FindContacts() {
  contacts.clear();
  if (triggers.empty()) return;
  targets.clear();
  float widest = 0;
  for (Collider* hitBox : hitBoxes) {
    targets.push_back({hitBox->Bounds(), hitBox});
    widest = std::max(widest, targets.back().bounds.size().x);
  }
  // Sweep's binary search and its early end both rely on this order by left edge.
  std::sort(targets.begin(), targets.end(),
            [](const Target& a, const Target& b) { return a.bounds.min.x < b.bounds.min.x; });
  for (Collider* trigger : triggers) Sweep(*trigger, widest);
}

void PhysicsWorld::Sweep(Collider& trigger, float widestTarget) {
  const Box to = trigger.Bounds(), way = to.Union(trigger.sweptFrom);
  const auto firstContact = static_cast<std::ptrdiff_t>(contacts.size());
  // Kept aside because `touching` is rebuilt below, and the old list tells which contacts are new.
  touchedBefore.assign(trigger.touching.begin(), trigger.touching.end());
  trigger.touching.clear();

  // No target is wider than `widestTarget`, so one that starts further left than that ends before
  // the way begins. For a way from x 10 to 12 and a widest target of 3, only left edges from 7 to
  // 12 are looked at.
  auto target = std::partition_point(targets.begin(), targets.end(),
                                     [&](const Target& each) { return each.bounds.min.x < way.min.x - widestTarget; });
  for (; target != targets.end() && target->bounds.min.x <= way.max.x; ++target) {
    if (!way.Overlaps(target->bounds)) continue;
    // `way` is the box around both ends, so on a slanted path it also covers corners the trigger
    // never crosses; this test rules those out.
    const auto fraction = FirstTouch(trigger.sweptFrom, to, target->bounds);
    if (!fraction) continue;
    trigger.touching.emplace_back(target->collider);
    if (std::find(touchedBefore.begin(), touchedBefore.end(), target->collider) == touchedBefore.end())
      contacts.push_back({&trigger, target->collider, *fraction});
  }
  // Sorts only this trigger's own contacts; those of earlier triggers stay in front.
  std::sort(contacts.begin() + firstContact, contacts.end(),
            [](const Contact& a, const Contact& b) { return a.fraction < b.fraction; });
}

}  // namespace engine
