#pragma once

#include "platform/draw/sprite.h"
#include "platform/scene/component.h"

namespace engine {
class Canvas;
class Image;
class Slider;
}  // namespace engine

namespace quillmar {

class Unit;

/// The bar above a unit, statue or barricade, with an icon for what ails it. The root of "HealthBarCanvas" carries it.
class HealthBar : public engine::Component {
 public:
  void visibleHealthBar(bool isVisible);
  bool IsVisible() const { return object().activeInScene(); }
  /// From 0 to 1.
  void SetBarAmount(float healthPercentage);
  void SetGoodColor();
  void SetBadColor();
  void UpdateStatus(const Unit& unit);

  void Describe(engine::Fields& fields) override;
  void OnCreate() override;

 private:
  engine::Ref<engine::Canvas> canvas;
  engine::Ref<engine::Slider> healthSlider;
  engine::Ref<engine::Image> bgBar, bar, statusIndicator;
  engine::Sprite poison, slow, burn, greenSprite, redSprite;
  engine::Sprite shownStatus;
};

}  // namespace quillmar
