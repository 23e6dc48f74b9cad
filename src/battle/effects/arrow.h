#pragma once

#include <vector>

#include "platform/draw/sprite.h"
#include "platform/scene/component.h"

namespace engine {
class Body;
class Collider;
class SpriteRenderer;
}  // namespace engine

namespace quillmar {

class Team;
class Unit;

/// A projectile: an arrow, a spear or thrown guts. It flies under gravity, hits the first enemy near its launch row and
/// sticks for a while. The launcher takes it from the pool, sets the public fields, places it and calls `Init`.
class Arrow : public engine::Component {
 public:
  void Init(engine::Vec2 arrowVector, float drawPower, Unit* shooter);
  /// Attaches a burning trail for this flight.
  void Ignite();
  /// Ends the flight in an object, or without one in the ground.
  void StopProjectile(engine::Object* stuckInto, const Unit* unit, bool shouldStick);
  /// Gives it back to the pool.
  void SetInActive();
  void UpdateRotation();

  void Describe(engine::Fields& fields) override;
  void OnWake() override;
  void OnFrame() override;
  void OnDisable() override;

  /// The row it was launched from: the ground of this flight.
  float launchY = 0;
  float damage = 0;
  bool isCrit = false;
  engine::Ref<Team> team;
  bool hasStopped = false;
  engine::Ref<Unit> inflictor;
  bool hasEffect = false;
  engine::Ref<engine::Object> ArrowEffect;
  engine::Ref<engine::Body> rigidbody2d;
  float projectileSpeed = 15;

 private:
  void OnTouch(engine::Collider& other);
  bool CanHit(const Unit& unit) const;
  void ShowSkinOf(const Unit& shooter);
  void PutOutTrail();

  engine::Ref<engine::Collider> collider;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  /// By the shooter's equipment index.
  std::vector<engine::Sprite> skinSpriteList;
  engine::Vec2 originalScale;
  bool doesStickIn = true;
  bool causesHeadShotAnimation = true;
  int poisonAmount = 0;
  bool hasReducedDamageToStatue = false;
  float DAMAGE_REDUCTION_TO_STATUE = 0.3f;
};

}  // namespace quillmar
