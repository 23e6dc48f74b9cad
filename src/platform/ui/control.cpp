/*
 * Keeps a control's look in step with its state. Presses and hovering set a target towards which
 * OnLateFrame moves the depth, and Apply turns that depth into a matrix and a tint for the canvas
 * walk. The same late step changes the image's sprite when the state calls for another.
 */
#include "platform/ui/control.h"

#include "platform/ui/canvas_walk.h"
#include "platform/ui/image.h"

namespace engine {
namespace {

constexpr float kHoverDepth = -0.6f;
constexpr float kDepthPerFrame = 0.4f;
/// When pressed, in canvas units: how far it drops, and how much shorter its longer side gets.
constexpr float kSinkDrop = 3, kSinkShrink = 7;
constexpr float kMostShrink = 0.08f;
constexpr Color kPressedTint{0.88f, 0.88f, 0.9f, 1};
constexpr Color kUnusableTint{0.52f, 0.52f, 0.58f, 1};
/// Where a grey sprite already tells.
constexpr Color kMildUnusableTint{0.8f, 0.8f, 0.84f, 1};

}  // namespace

void Control::SetUsable(bool value) {
  isUsable = value;
  ShowSprite(StateSprite());
}

bool Control::AcceptsInput() const { return isLive() && isUsable && ui::IsInteractable(object()); }

void Control::OnPointerDown(const Pointer&) { ++presses; }
// OnDisable clears the count while a finger may still be down, so a release that comes later must
// not take it below 0.
void Control::OnPointerUp(const Pointer&) { presses = std::max(presses - 1, 0); }

void Control::Apply(CanvasState& state) const {
  if (!isUsable && greys) state.tint = state.tint * (unusableSprite ? kMildUnusableTint : kUnusableTint);
  if (depth == 0) return;
  const Box box = object().LocalBox();
  // At depth 1 a box 200 wide and 100 high shrinks by 7 / 200, to 0.965; one 50 wide would lose
  // 0.14 and is held to 0.08. A negative depth makes it grow.
  const float scale = 1 - depth * std::min(kSinkShrink / std::max({box.size().x, box.size().y, 1.f}), kMostShrink);
  const Vec2 shift = box.centre() * (1 - scale) - Vec2{0, kSinkDrop * Clamp01(depth)};
  state.matrix = state.matrix * Affine::From(shift, 0, {scale, scale});
  state.tint = state.tint * Lerp(kWhite, kPressedTint, depth);
}

void Control::Describe(Fields& fields) {
  fields("usable", isUsable)("greys", greys)("unusableSprite", unusableSprite)("sinks", sinks);
}

void Control::OnLateFrame() {
  ShowSprite(StateSprite());
  if (!sinks) return;
  const bool hovered = ui::Hovered() == &object() && AcceptsInput();
  depth = MoveTowards(depth, IsPressed() ? 1 : hovered ? kHoverDepth : 0, kDepthPerFrame);
}

void Control::OnDisable() {
  presses = 0;
  depth = 0;
}

void Control::ShowSprite(Sprite sprite) {
  if (std::exchange(shownSprite, sprite) == sprite) return;
  if (auto* image = object().Get<Image>()) image->overrideSprite = sprite;
}

}  // namespace engine
