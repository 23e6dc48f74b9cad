/*
 * Scales and shifts the home background on each frame, and starts an endless punch tween on a
 * button.
 */
#include "menus/home/home_motion.h"

#include "platform/draw/camera.h"
#include "platform/tween/tween.h"

namespace quillmar {
namespace {

const bool kRegistered = engine::Register<MainBG, btnPlayTween>();

constexpr int kVibrato = 2;
constexpr float kElasticity = 0.1f;

}  // namespace

void MainBG::OnFrame() {
  const engine::Vec2 screen = engine::ScreenSize();
  // A 16:9 window gives 1, so y stays at -560; a 2:1 window gives 1.125, so the scale is 1.18125
  // and y is -595.
  const float widening = bgScreenRatioWH * screen.x / screen.y;
  object().SetLocalScale(bgScale * widening);
  object().SetAnchoredPosition({object().anchoredPosition().x, bgPosY - (widening - 1) * bgHeight / 2});
}

void btnPlayTween::OnStart() {
  engine::tween::PunchScale(object(), {maxScale, maxScale}, time, kVibrato, kElasticity)
      .SetLoops(engine::Tween::kForever);
}

void btnPlayTween::Describe(engine::Fields& fields) { fields("time", time)("maxScale", maxScale); }

}  // namespace quillmar
