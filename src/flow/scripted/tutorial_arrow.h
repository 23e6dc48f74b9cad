#pragma once

#include "platform/scene/component.h"

namespace quillmar {

/// The HUD's arrow, which shows the control or the unit that a lesson or a tip is about. Its picture points along +x
/// with the tip on its pivot. It hides by itself unless it is pointed again.
class TutorialArrow : public engine::Component {
 public:
  static inline engine::Ref<TutorialArrow> instance;

  /// Aims at a point of the canvas or of the world, and stops `distance` short of it.
  void PointAt(engine::Vec3 position, float distance, bool isWorldPos, float timeToLive);
  /// Aims at the centre of a control from below, above or one side, with its tip just off the control's edge.
  void PointAt(const engine::Object& control, float distance, float timeToLive);

  void Describe(engine::Fields& fields) override { fields("originTransform", originTransform); }
  void OnWake() override { instance = this; }
  void OnStart() override;
  void OnPhysicsStep() override;

 private:
  void Show(engine::Vec2 tip, engine::Vec2 direction, float seconds);
  /// Whether the arrow, covering `body` at rest and `bobbing` as it moves, stays on the screen and off every control
  /// but `target`.
  bool IsClear(const engine::Box& body, const engine::Box& bobbing, const engine::Object& target) const;
  /// Whether the arrow, covering `bobbing` as it moves, leaves every text but those of `target` readable.
  bool IsClearOfTexts(const engine::Box& bobbing, const engine::Object& target) const;

  /// The point that it is aimed from.
  engine::Ref<engine::Object> originTransform;
  float timeOfLastPoint = 0;
  float timeToLive = 0;
};

}  // namespace quillmar
