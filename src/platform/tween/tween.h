#pragma once

#include <functional>
#include <memory>

#include "platform/core/color.h"
#include "platform/core/event.h"
#include "platform/scene/time.h"
#include "platform/tween/ease.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Object;
struct TweenState;

/// A change that runs by itself, on scaled time, also while its owner is inactive, and ends with its owner:
///
///     fade = engine::tween::Fade(*label, 0, 1).SetEase(engine::Ease::kInExpo).OnComplete([this] { Hide(); });
///
/// This is only a handle, which may be dropped; an empty one ignores every call. Start values are read when the tween
/// first moves, after its delay.
class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;
  explicit Tween(std::shared_ptr<TweenState> state) : state(std::move(state)) {}

  /// The default is kOutQuad; punches and shakes are linear.
  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;
  /// How often it plays in all. With `yoyo` every second pass runs backward (not for sequences).
  Tween SetLoops(int count, bool yoyo = false) const;
  Tween SetClock(Clock clock) const;
  Tween OnComplete(Action action) const;

  // Building a tween::Sequence. A tween put into one runs only there, on the sequence's clock.
  Tween Append(const Tween& step) const;
  /// Starts together with the step appended last.
  Tween Join(const Tween& step) const;
  Tween Insert(float atSeconds, const Tween& step) const;
  Tween AppendInterval(float seconds) const;
  Tween AppendCall(Action action) const;

  bool IsPlaying() const;
  /// Stops where it is, without completing.
  void Kill() const;
  /// Jumps to the end and completes; an endless one is killed.
  void Complete() const;

 private:
  std::shared_ptr<TweenState> state;
};

namespace tween {

Tween Value(const Tracked& owner, float from, float to, float seconds, std::function<void(float)> set);
Tween Sequence(const Tracked& owner);

Tween Fade(Graphic& graphic, float alpha, float seconds);
Tween Fade(CanvasGroup& group, float alpha, float seconds);
Tween Tint(Graphic& graphic, Color color, float seconds);

/// To a place in the world; z stays.
Tween Move(Object& object, Vec2 to, float seconds);
Tween MoveX(Object& object, float x, float seconds);
Tween MoveY(Object& object, float y, float seconds);
Tween MoveLocal(Object& object, Vec2 to, float seconds);
Tween MoveLocalX(Object& object, float x, float seconds);
Tween MoveLocalY(Object& object, float y, float seconds);
Tween MoveAnchored(Object& object, Vec2 to, float seconds);
Tween Scale(Object& object, Vec2 to, float seconds);
Tween Scale(Object& object, float to, float seconds);
/// To a local rotation, by plain numbers: 720 is two turns.
Tween Rotate(Object& object, float degrees, float seconds);
/// Hops to an anchored position (the local one, without a rectangle).
Tween Jump(Object& object, Vec2 to, float height, int jumps, float seconds);

/// Adds `punch` to the scale and swings back to where it was. `vibrato` is swings a second (at least two in all), and
/// `elasticity`, 0 to 1, how far they go to the other side.
Tween PunchScale(Object& object, Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1);
/// Shakes end where they began. `randomness` is how much the swings differ, in percent.
Tween ShakeRotation(Object& object, float seconds, float degrees, int vibrato = 10, float randomness = 20,
                    bool fadeOut = true);
Tween ShakePosition(Object& object, float seconds, float distance, int vibrato = 20, bool fadeOut = true);

/// Kills the tweens of that owner. Those made from an object, a graphic or a group are owned by the object.
void KillAll(const Tracked& owner);

}  // namespace tween
}  // namespace engine
