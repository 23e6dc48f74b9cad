#pragma once

#include "platform/scene/component.h"

namespace quillmar {

/// Fits the home screen's scenery to the shape of the window.
class MainBG : public engine::Component {
 public:
  void OnFrame() override;

 private:
  static constexpr float bgScreenRatioWH = 0.5625f;
  static constexpr float bgHeight = 560;
  static constexpr float bgPosY = -560;
  static constexpr float bgScale = 1.05f;
};

/// Makes a button pulse without end.
class btnPlayTween : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void OnStart() override;

 private:
  float time = 0.5f;
  /// What the pulse adds to the scale.
  float maxScale = 1.2f;
};

}  // namespace quillmar
