#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "platform/core/color.h"
#include "platform/scene/component.h"

namespace engine {
class Text;
}

namespace quillmar {

/// The number that flies up from one blow or one heal. The root of the effect "HealthTick" carries it.
class HealthTick : public engine::Component {
 public:
  enum class DisplayType { NORMAL, FIRE, POISON, CRIT, HEALING };
  /// The share of `lifeTime` after which the number fades.
  static constexpr float kFadeFrom = 0.8f;

  /// `percentOfTotal`, the amount's share of the full health, sets the size. A crit overrides the style.
  void init(int direction, engine::Vec3 position, std::string_view message, DisplayType dT, bool isCrit,
            float percentOfTotal);
  /// `type` is the number of a DisplayType, and a crit does not override it.
  void init(int direction, engine::Vec3 position, std::string_view message, int type, bool isCrit,
            float percentOfTotal);

  /// Seconds since `init`.
  float Age() const { return elapsedTime; }
  bool IsFlying() const { return elapsedTime < lifeTime; }
  bool IsFading() const { return elapsedTime >= lifeTime * kFadeFrom; }
  /// How far a number of this kind rises in that many seconds after `init`, at the middle of its random speed.
  float ExpectedRise(DisplayType type, float seconds) const;
  /// The most that a number of this kind climbs while it shows, at the top of its random speed.
  float HighestClimb(DisplayType type) const;
  /// Where its words are drawn, in the world.
  engine::Box Area() const;
  /// Starts the fade at once, to make room for newer numbers.
  void FadeOut() { elapsedTime = std::max(elapsedTime, lifeTime * kFadeFrom); }

  void Describe(engine::Fields& fields) override;
  void OnWake() override;
  void OnFrame() override;

 private:
  /// The numbers of the engine's font styles. Normal and italic keep the face the template gives the text.
  enum class FontStyle { kNormal, kBold, kItalic };

  void SetSize(float percentOfTotal, bool isCrit);
  engine::Color ColorOf(DisplayType style) const;
  template <class F>
  void ForEachText(F change) {
    change(*text);
    for (const auto& shadow : shadowTexts) change(*shadow);
  }

  engine::Ref<engine::Object> critObj;
  engine::Ref<engine::Text> text;
  std::vector<engine::Ref<engine::Text>> shadowTexts;
  engine::Vec2 velocity;
  engine::Color normalColor = engine::kBlack;
  engine::Color critColor = engine::Rgb(0xffeb04);
  engine::Color healingColor = engine::Rgb(0x00ff00);
  DisplayType displayType = DisplayType::NORMAL;
  float initialUpSpeed = 6;
  float minSize = 25, maxSize = 40;
  float maxPercent = 0.5f;
  FontStyle fontStyle = FontStyle::kItalic;
  float lifeTime = 0.7f;
  float elapsedTime = 0;
  float defaultFontSize = 1, defaultScale = 1;
  bool defaultBold = false;
  /// The expected height by frame, for falling and for healing numbers.
  std::vector<float> blowRise, healingRise;
  /// The same at the top of the random speed.
  std::vector<float> fastestBlowRise, fastestHealingRise;
};

}  // namespace quillmar
