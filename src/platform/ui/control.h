#pragma once

#include "platform/draw/sprite.h"
#include "platform/ui/canvas.h"
#include "platform/ui/pointer.h"

namespace engine {

/// What buttons, toggles, sliders and text fields share. A control is separately visible (its object is active),
/// enabled (a disabled one ignores input and keeps its look) and usable (an unusable one ignores input and is grey).
/// It swells under the mouse and sinks when pressed, in the drawing only: its transform stays free for animation.
class Control : public CanvasEffect, public PointerHandler {
 public:
  bool usable() const { return isUsable; }
  void SetUsable(bool value);
  /// It is visible, enabled and usable, and no group above locks it.
  bool AcceptsInput() const;
  /// A finger that came down on it is still down, wherever it is now.
  bool IsPressed() const { return presses > 0 && AcceptsInput(); }

  void OnPointerDown(const Pointer& pointer) override;
  void OnPointerUp(const Pointer& pointer) override;
  void Apply(CanvasState& state) const override;
  void Describe(Fields& fields) override;
  void OnLateFrame() override;
  void OnDisable() override;

 protected:
  /// What its object's image shows in the present state; empty for its own sprite.
  virtual Sprite StateSprite() const { return isUsable ? Sprite() : unusableSprite; }

  bool sinks = true;

 private:
  void ShowSprite(Sprite sprite);

  bool isUsable = true, greys = true;
  Sprite unusableSprite, shownSprite;
  int presses = 0;
  /// Eased: 1 is pressed, and below 0 is hovered.
  float depth = 0;
};

}  // namespace engine
