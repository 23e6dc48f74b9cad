#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace engine {
class Graphic;
}

namespace quillmar {

class Unit;

/// Fades a tall picture of the field, a statue, while a living figure stands behind it, so that the figure can still be
/// seen and picked out. It sits on the picture's object; the picture's rules of drawing order stay as they are.
class SeeThrough : public engine::Component {
 public:
  /// Whether the figure stands behind the picture and enough of it is covered to lose it.
  bool Hides(const Unit& unit) const;
  float Alpha() const;

  void Describe(engine::Fields& fields) override;
  void OnWake() override;
  void OnEnable() override;
  void OnLateFrame() override;

 private:
  engine::Box Core() const;
  /// With the picture's depth and `Core`, worked out once for all the figures.
  bool Hides(const Unit& unit, float depth, const engine::Box& core) const;

  engine::Ref<engine::Graphic> picture;
  /// How far it fades while covering a figure.
  float alpha = 0.45f;
  /// The share of the picture's width that hides what is behind it; the rest is air round the sword and shield.
  float coreWidth = 0.7f;
  /// The share of a figure's box that must be covered.
  float coveredShare = 0.2f;
  /// Alpha a second.
  float fadeSpeed = 4;
  /// How long it stays faded after the last hidden figure has left.
  float holdSeconds = 0.8f;
  /// When a figure was last hidden; below 0 before any.
  float lastHiding = -1;
};

}  // namespace quillmar
