#pragma once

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

  /// `percentOfTotal`, the amount's share of the full health, sets the size. A crit overrides the style.
  void init(int direction, engine::Vec3 position, std::string_view message, DisplayType dT, bool isCrit,
            float percentOfTotal);
  /// `type` is the number of a DisplayType, and a crit does not override it.
  void init(int direction, engine::Vec3 position, std::string_view message, int type, bool isCrit,
            float percentOfTotal);

  void Describe(engine::Fields& fields) override;
  void OnWake() override;
  void OnFrame() override;

 private:
  enum class FontStyle { kNormal, kBold };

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
  FontStyle fontStyle = FontStyle::kNormal;
  float lifeTime = 0.7f;
  float elapsedTime = 0;
  float defaultFontSize = 1, defaultScale = 1;
};

}  // namespace quillmar
