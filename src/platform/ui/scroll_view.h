#pragma once

#include "platform/ui/canvas.h"
#include "platform/ui/pointer.h"

namespace engine {

/// Shows as much of its "content" as fits its own rectangle, and moves it by drag, wheel and inertia, in real time.
/// A disabled one still masks, but stands still.
class ScrollView : public Mask, public PointerHandler {
 public:
  enum class Direction { kVertical, kHorizontal, kBoth };

  /// With the new normalized position, when the player or inertia has moved the content.
  Signal<Vec2> onChanged;
  Direction direction = Direction::kVertical;
  bool inertia = true;
  /// Whether a drag may pull the content past its ends.
  bool elastic = true;

  Object& content() const { return *contents; }
  /// (0, 0) shows the content's bottom left and (1, 1) its top right. Content that fits reads as (0, 1).
  Vec2 NormalizedPosition() const;
  /// Clamps, and ends any glide. Pending layout of the content is done first.
  void SetNormalizedPosition(Vec2 value);
  void SetHorizontalPosition(float x) { SetNormalizedPosition({x, NormalizedPosition().y}); }
  void SetVerticalPosition(float y) { SetNormalizedPosition({NormalizedPosition().x, y}); }
  /// Brings a descendant of the content as near to the middle as the ends allow.
  void ScrollTo(const Object& item);
  void StopMovement() { velocity = wheelTravel = {}; }
  bool IsDragging() const { return dragging; }

  bool TakesDrag(Vec2 way) const override;
  bool TakesWheel() const override { return true; }
  void OnPointerDown(const Pointer&) override { StopMovement(); }
  void OnBeginDrag(const Pointer& pointer) override;
  void OnDrag(const Pointer& pointer) override;
  void OnEndDrag(const Pointer&) override { dragging = false; }
  void OnWheel(Vec2 notches) override;
  void Describe(Fields& fields) override;
  void OnAnimate() override;
  void OnDisable() override;

 private:
  /// 1 along the axes that scroll, else 0.
  Vec2 Axes() const;
  /// How much larger the content is than the view; negative where it is smaller.
  Vec2 Excess() const;
  /// How far the content can move.
  Vec2 Range() const;
  /// How far the view's top left corner lies right of and below the content's.
  Vec2 Scrolled() const;
  void SetScrolled(Vec2 value);
  Vec2 Clamped(Vec2 scrolled) const;
  void MoveByPlayer(Vec2 scrolled);
  void Glide();
  void PlaceScrollbar();

  Ref<Object> contents, scrollbar;
  Vec2 velocity, wheelTravel;
  /// Where the finger would have it, ends or not, and how far it has moved in this frame.
  Vec2 dragged, dragStep;
  bool dragging = false;
};

}  // namespace engine
