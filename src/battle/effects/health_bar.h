#pragma once

#include <limits>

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
///
/// In a crowd the bars would stack into a ladder, so every frame the shown bars are placed in turn: the favoured one
/// first, then those whose amount changed lately, then the nearer ones. A bar that overlaps one placed before it
/// fades to `kCrowdedAlpha`; one that has not changed for a while, to `kRestingAlpha`.
class HealthBar : public engine::Component {
 public:
  void visibleHealthBar(bool isVisible);
  bool IsVisible() const { return object().activeInScene(); }
  /// From 0 to 1.
  void SetBarAmount(float healthPercentage);
  void SetGoodColor();
  void SetBadColor();
  void UpdateStatus(const Unit& unit);
  /// A favoured bar, the selected unit's, is placed first and never fades.
  void SetFavoured(bool isFavoured) { favoured = isFavoured; }
  /// What the bar is fading toward, or has reached.
  float Alpha() const { return alpha; }
  /// Where it is drawn, in the world.
  engine::Box Area() const;

  /// Fades the shown bars that overlap or have rested. Runs every frame before drawing.
  static void ArrangeAll();

  static constexpr float kCrowdedAlpha = 0.2f, kRestingAlpha = 0.7f;
  /// A bar whose amount changed this recently counts as news.
  static constexpr float kNewsSeconds = 1.5f;

  void Describe(engine::Fields& fields) override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<engine::Canvas> canvas;
  engine::Ref<engine::Slider> healthSlider;
  engine::Ref<engine::Image> bgBar, bar, statusIndicator;
  engine::Sprite poison, slow, burn, greenSprite, redSprite;
  engine::Sprite shownStatus;

  void SetShownAlpha(float value);

  float shownAmount = -1, lastChange = 0, alpha = 1;
  /// What the slider was last given; none at first.
  float sliderAmount = std::numeric_limits<float>::quiet_NaN();
  bool favoured = false, isPlaced = false;
};

}  // namespace quillmar
