#pragma once

#include "platform/core/color.h"
#include "platform/scene/component.h"

namespace engine {

class Painter;

/// Back to front.
enum class SortingLayer { kSky, kBackground, kMiddleground, kForeground, kGround, kDefault, kEffects, kOverlay };

/// Anything that is drawn. Below a canvas it is drawn in sibling order; otherwise it is sorted in the world by layer,
/// then order, then smaller z in front.
class Graphic : public Component {
 public:
  Color color;
  SortingLayer sortingLayer = SortingLayer::kDefault;
  int sortingOrder = 0;

  void SetAlpha(float alpha) { color.a = alpha; }
  /// What it covers in its object's space, and in the world. Valid at any time, also while disabled.
  virtual Box LocalBounds() const { return object().LocalBox(); }
  Box Bounds() const { return object().WorldMatrix() * LocalBounds(); }
  /// A box sure to hold whatever it may draw, in its object's space and in the world: larger than the bounds, perhaps,
  /// but cheaper to find. Only what lies outside it can be ruled out by it.
  virtual Box LocalReach() const { return LocalBounds(); }
  Box Reach() const { return object().WorldMatrix() * LocalReach(); }

  /// `matrix` maps its object's space to the screen. `tint` comes from the groups above; multiply `color` by it.
  virtual void Draw(Painter& painter, const Affine& matrix, Color tint) = 0;

  /// Reads "color", "layer" and "order". Derived classes call these three first.
  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

  /// Its place in the last frame's drawing order, from which the next frame's sorting starts; only drawing uses it.
  int drawnAt = -1;

 private:
  friend class LiveGraphics;

  int liveIndex = -1;
};

/// A graphic that draws the graphics below its object itself, as a canvas does; they are not sorted in the world.
class GraphicGroup : public Graphic {
 public:
  /// Drawn over the whole world, by `sortingOrder` alone, with its object's world taken as canvas units. Otherwise it
  /// is sorted in the world as one graphic.
  bool onScreen = true;
};

}  // namespace engine
