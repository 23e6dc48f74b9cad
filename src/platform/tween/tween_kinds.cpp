// The changes that a tween can make. Each is owned by the object that it changes, so plain references are safe.
#include "platform/core/random.h"
#include "platform/tween/tween_state.h"
#include "platform/ui/canvas.h"

namespace engine::tween {
namespace {

constexpr int kFewestSwings = 2;
constexpr float kPercent = 100;

/// From whatever `get` gives when the tween first moves.
template <class T, class Get, class Set>
Tween To(const Object& owner, T to, float seconds, Get get, Set set) {
  // `get` runs only when `prepare` is called, so a step in a sequence starts from where the steps
  // before it left off.
  return TweenState::Start(owner, seconds, [=]() -> TweenState::Show {
    // At exactly 1 the target itself is written, so rounding in Mix cannot leave the value just
    // short of it.
    return [from = get(), to, set](float t) { set(t == 1 ? to : Mix(from, to, t)); };
  });
}

template <class T>
Tween Field(const Component& component, T& field, T to, float seconds) {
  // Captured by reference, `field` stands for the component's member and not for the parameter, so
  // it is still valid after this returns.
  return To(
      component.object(), to, seconds, [&field] { return field; }, [&field](T value) { field = value; });
}

/// Swings through `peaks`, which are added to the start value, and back to it.
template <class T, class Get, class Set>
Tween Swing(const Object& owner, std::vector<T> peaks, float seconds, Get get, Set set) {
  peaks.insert(peaks.begin(), T{});
  peaks.push_back(T{});
  const auto prepare = [=]() -> TweenState::Show {
    // Each step adds to the one start value read here, not to the current value, so the steps do
    // not pile up.
    return [rest = get(), peaks, set](float t) {
      // Five entries make four swings: at t = 0.6 the place is 2.4, which is 0.4 of the way from
      // entry 2 to entry 3. Clamping keeps an ease that overshoots inside the list.
      const float place = Clamp01(t) * static_cast<float>(peaks.size() - 1);
      // At t = 1 the place is the last entry itself; stepping back one keeps `index + 1` in range,
      // with a fraction of 1.
      const std::size_t index = std::min(static_cast<std::size_t>(place), peaks.size() - 2);
      set(rest + Mix(peaks[index], peaks[index + 1], Eased(Ease::kInOutSine, place - static_cast<float>(index))));
    };
  };
  // Each swing is eased by itself, so the whole runs linearly to give them equal time.
  return TweenState::Start(owner, seconds, prepare).SetEase(Ease::kLinear);
}

/// The strengths of the swings, to alternate sides; the last swing, home, is not among them.
std::vector<float> Strengths(float seconds, int vibrato, bool fadeOut) {
  // Half a second at a vibrato of 10 is 5 swings, so 4 strengths: when fading, they are 1, -0.8,
  // 0.6 and -0.4.
  const int swings = std::max(kFewestSwings, static_cast<int>(static_cast<float>(vibrato) * seconds));
  std::vector<float> strengths;
  for (int i = 0; i + 1 < swings; ++i) {
    const float left = fadeOut ? 1 - static_cast<float>(i) / static_cast<float>(swings) : 1;
    strengths.push_back(i % 2 == 0 ? left : -left);
  }
  return strengths;
}

}  // namespace

Tween Value(const Tracked& owner, float from, float to, float seconds, std::function<void(float)> set) {
  return TweenState::Start(owner, seconds,
                           [=]() -> TweenState::Show { return [=](float t) { set(t == 1 ? to : Mix(from, to, t)); }; });
}

Tween Fade(Graphic& graphic, float alpha, float seconds) { return Field(graphic, graphic.color.a, alpha, seconds); }
Tween Fade(CanvasGroup& group, float alpha, float seconds) { return Field(group, group.alpha, alpha, seconds); }
Tween Tint(Graphic& graphic, Color color, float seconds) { return Field(graphic, graphic.color, color, seconds); }

Tween Move(Object& object, Vec2 to, float seconds) {
  const auto set = [&object](Vec2 place) { object.SetPosition(place); };
  return To(
      object, to, seconds, [&object] { return object.position().xy(); }, set);
}

Tween MoveX(Object& object, float x, float seconds) {
  // The other axis is read anew at each step, so MoveX and MoveY can run together on one object.
  const auto set = [&object](float value) { object.SetPosition(Vec2{value, object.position().y}); };
  return To(
      object, x, seconds, [&object] { return object.position().x; }, set);
}

Tween MoveY(Object& object, float y, float seconds) {
  const auto set = [&object](float value) { object.SetPosition(Vec2{object.position().x, value}); };
  return To(
      object, y, seconds, [&object] { return object.position().y; }, set);
}

Tween MoveLocal(Object& object, Vec2 to, float seconds) {
  const auto set = [&object](Vec2 place) { object.SetLocalPosition(place); };
  return To(
      object, to, seconds, [&object] { return object.localPosition().xy(); }, set);
}

Tween MoveLocalX(Object& object, float x, float seconds) {
  const auto set = [&object](float value) { object.SetLocalPosition(Vec2{value, object.localPosition().y}); };
  return To(
      object, x, seconds, [&object] { return object.localPosition().x; }, set);
}

Tween MoveLocalY(Object& object, float y, float seconds) {
  const auto set = [&object](float value) { object.SetLocalPosition(Vec2{object.localPosition().x, value}); };
  return To(
      object, y, seconds, [&object] { return object.localPosition().y; }, set);
}

Tween MoveAnchored(Object& object, Vec2 to, float seconds) {
  const auto set = [&object](Vec2 place) { object.SetAnchoredPosition(place); };
  return To(
      object, to, seconds, [&object] { return object.anchoredPosition(); }, set);
}

Tween Scale(Object& object, Vec2 to, float seconds) {
  const auto set = [&object](Vec2 scale) { object.SetLocalScale(scale); };
  return To(
      object, to, seconds, [&object] { return object.localScale(); }, set);
}

Tween Scale(Object& object, float to, float seconds) { return Scale(object, Vec2{to, to}, seconds); }

// No shorter way round is sought: from 350 to 10 it turns back through 180.
Tween Rotate(Object& object, float degrees, float seconds) {
  const auto set = [&object](float value) { object.SetLocalRotation(value); };
  return To(
      object, degrees, seconds, [&object] { return object.localRotation(); }, set);
}

Tween Jump(Object& object, Vec2 to, float height, int jumps, float seconds) {
  return TweenState::Start(object, seconds, [=, &object]() -> TweenState::Show {
    return [=, &object, from = object.anchoredPosition()](float t) {
      // How much of the present hop is done: with two jumps, t = 0.25 gives 0.5.
      const float hop = std::fmod(t * static_cast<float>(jumps), 1.f);
      // The arc is 0 at both ends of a hop and `height` at its middle, as 4 * 0.5 * 0.5 is 1. At t
      // = 1 `hop` is 0 again.
      object.SetAnchoredPosition(Mix(from, to, t) + Vec2{0, 4 * height * hop * (1 - hop)});
    };
  });
}

Tween PunchScale(Object& object, Vec2 punch, float seconds, int vibrato, float elasticity) {
  std::vector<Vec2> peaks;
  // With a punch of 0.2 and an elasticity of 0.5, strengths of 1 and -0.8 become 0.2 and -0.08; at
  // elasticity 0 the negative ones only return to rest.
  for (const float strength : Strengths(seconds, vibrato, true))
    peaks.push_back(punch * (strength > 0 ? strength : strength * elasticity));
  const auto set = [&object](Vec2 scale) { object.SetLocalScale(scale); };
  return Swing(
      object, peaks, seconds, [&object] { return object.localScale(); }, set);
}

Tween ShakeRotation(Object& object, float seconds, float degrees, int vibrato, float randomness, bool fadeOut) {
  std::vector<float> peaks = Strengths(seconds, vibrato, fadeOut);
  // Drawn when the shake is made, so each loop repeats the same swings. A random value of 0.5 with
  // a randomness of 20 leaves 0.9 of the strength.
  for (float& peak : peaks) peak *= degrees * (1 - Random::Cosmetic().Value() * randomness / kPercent);
  const auto set = [&object](float value) { object.SetLocalRotation(value); };
  return Swing(
      object, peaks, seconds, [&object] { return object.localRotation(); }, set);
}

Tween ShakePosition(Object& object, float seconds, float distance, int vibrato, bool fadeOut) {
  std::vector<Vec2> peaks;
  // The angles span half a circle, and the alternating sign turns every second one into the other
  // half, so successive swings go to opposite sides.
  for (const float strength : Strengths(seconds, vibrato, fadeOut))
    peaks.push_back(Vec2::FromDegrees(Random::Cosmetic().Range(-90.f, 90.f)) * (strength * distance));
  const auto set = [&object](Vec2 place) { object.SetAnchoredPosition(place); };
  return Swing(
      object, peaks, seconds, [&object] { return object.anchoredPosition(); }, set);
}

}  // namespace engine::tween
