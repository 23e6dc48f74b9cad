#pragma once

#include "platform/draw/graphic.h"

namespace engine {

/// Draws everything below it in sibling order. A screen canvas covers the window, above the world and above canvases
/// of a lower `sortingOrder`. A world canvas is sorted in the world as one graphic, and takes no input.
class Canvas : public GraphicGroup {
 public:
  /// Inside another screen canvas: drawn and hit by its own `sortingOrder`, not in its place among its siblings.
  bool overrideSorting = false;

  bool isWorld() const { return world; }
  /// The canvas on that object, and the nearest on it or above it; cheap enough for every frame.
  static Canvas* On(const Object& object);
  static Canvas* Of(const Object& object);
  /// The enabled screen canvases that have an order of their own, back to front.
  static std::vector<Canvas*> OnScreen();

  ~Canvas() override;
  void Draw(Painter& painter, const Affine& matrix, Color tint) override;
  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnWake() override;
  void OnEnable() override;
  void OnLateFrame() override { FollowParent(); }
  void OnDisable() override;
  void OnDestroy() override { Graphic::OnDisable(); }

 private:
  /// The outermost screen canvas covers the screen and is sorted there; what a nested one does depends on its fields.
  void FollowParent();

  bool world = false;
  const Object* listedUnder = nullptr;
};

/// What an object inherits from those above it on a canvas.
struct CanvasState {
  Affine matrix;
  Color tint;
  /// On the screen: what the masks leave visible.
  Box clip;
  bool takesInput = true;
};

/// A component that changes how its object, and all below it, are drawn and hit.
class CanvasEffect : public Component {
 public:
  /// `state.matrix` is already that of its own object.
  virtual void Apply(CanvasState& state) const = 0;
};

/// Fades or locks its object and all below it.
class CanvasGroup : public CanvasEffect {
 public:
  /// At 0 nothing below is drawn or hit.
  float alpha = 1;
  /// When false, the controls below ignore input but keep their look.
  bool interactable = true;
  /// When false, touches pass through.
  bool blocksInput = true;

  void Apply(CanvasState& state) const override;
  void Describe(Fields& fields) override;
};

/// Cuts drawing and input to its object's upright rectangle.
class Mask : public CanvasEffect {
 public:
  void Apply(CanvasState& state) const override;
};

}  // namespace engine
