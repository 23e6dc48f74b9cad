#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

namespace quillmar {

/// The particle systems of a pooled effect that outlasts some of them. Each is disabled once it has stopped, so that
/// it is neither drawn nor advanced for the rest of the effect's life, and all are enabled again once the effect is put
/// away, which on an inactive object wakes none of them: they start with the next use, in their own order.
class SpentParticles {
 public:
  /// The systems at and below `object`, for as long as `owner` lives.
  void Watch(const engine::Object& object, const engine::Tracked* owner);
  /// Readies those that are put away.
  void Ready() const;

 private:
  std::vector<engine::Ref<engine::ParticleSystem>> systems;
};

/// A splash that starts at a random point of its clip. The clip's animator rests while it holds that point, and so do
/// the spent particle systems, until the splash is put away.
class Blood : public engine::Component {
 public:
  void SetInActive();

  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<engine::Animator> animator;
  SpentParticles spent;
  /// Its return to the pool is still pending.
  bool isShowing = false;
};

/// The dust of a giant's blow; it gives the whole effect back when its particles have stopped.
class GroundSlam : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override { fields("objEff", objEff); }
  void OnWake() override;
  void OnDisable() override { spent.Ready(); }

 private:
  engine::Ref<engine::Object> objEff;
  /// The dust, the ring and the rest settle before the crack fades.
  SpentParticles spent;
};

/// Spins a piece about its upright axis, which on a flat picture narrows and flips it.
class GutSpinner : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override { fields("turnSpeed", turnSpeed); }
  void OnStart() override;
  void OnFrame() override;

 private:
  /// Degrees a second.
  float turnSpeed = 1;
  float angle = 0;
  float width = 1;
};

/// The one particle system from which statues and barricades shed stones.
class StoneParticleSystem : public engine::Component {
 public:
  static inline engine::Ref<StoneParticleSystem> instance;

  /// Throws one or two stones from a point; nothing when the scene has no such system.
  static void ShedAt(engine::Vec3 position);

  void OnWake() override;

  engine::Ref<engine::ParticleSystem> particleSystem;
};

/// Marks the part of "ExplosionGroundScorch" that the blast places.
class ExplosionScorch : public engine::Component {};

/// Marks the night sky of the survival level's background.
class ReduvazAvozaNightBackground : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override { fields.Optional("stars", stars); }

  engine::Ref<engine::Object> stars;
};

/// The effect that topples a statue: it carries whatever is put under `statueParent`.
class StatueDeath : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override { fields("statueParent", statueParent); }

  engine::Ref<engine::Object> statueParent;
};

}  // namespace quillmar
