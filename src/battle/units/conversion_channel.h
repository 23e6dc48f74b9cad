#pragma once

#include "platform/scene/component.h"

namespace engine {
class SpriteRenderer;
}

namespace quillmar {

class Unit;

/// The effect that travels from a converting zombie to its victim, then rides on the victim and drags it into the
/// horde.
class ConversionChannel : public engine::Component {
 public:
  void ChannelStart(Unit* from, Unit* victim);
  bool IsChanneling() const { return object().activeInScene(); }
  /// Lets the victim go and returns to the pool.
  void ChannelFinish();
  engine::Vec3 TargetPosition() const;

  void Describe(engine::Fields& fields) override;
  void OnCreate() override;
  void OnFrame() override;

  engine::Ref<Unit> caster, target;
  bool hasStartedReaping = false;
  /// Units a second.
  float repeatMoveRate = 1;
  /// How long the victim is held.
  float convertTimeLimit = 5;

 private:
  void Travel(engine::Vec3 goal);
  void Mirror(bool isMirrored);

  engine::Ref<engine::SpriteRenderer> picture;
  engine::Vec3 startChannelPosition;
  float timeConverted = 0;
  /// Seconds since the start.
  float t = 0;
  float lastDistanceToTarget = 0;
};

}  // namespace quillmar
