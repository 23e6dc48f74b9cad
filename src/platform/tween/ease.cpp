/*
 * Maps a fraction of time to a fraction of change. Only the in form of each curve is written out;
 * Eased splits the enum value into a curve and a form, and gets the out and in-out forms by
 * turning the in form round.
 */
#include "platform/tween/ease.h"

#include "platform/core/math.h"

namespace engine {
namespace {

/// In the order of Ease, where each has an in, an out and an in-out form.
enum class Curve { kSine, kQuad, kCubic, kQuart, kExpo, kBack, kElastic, kBounce };
enum class Form { kIn, kOut, kInOut };
constexpr int kForms = 3;

constexpr float kOvershoot = 1.70158f;
constexpr float kElasticPeriod = 0.3f;

/// A fall and three bounces, each half as long as the one before.
float Bounced(float t) {
  constexpr float kFalls = 2.75f;
  const float x = t * kFalls;
  // A parabola that is lowest in the middle and 1 at `half` to either side, so neighbouring arcs
  // meet at 1; the second dips to 0.75.
  const auto arc = [x](float middle, float half) { return 1 - half * half + (x - middle) * (x - middle); };
  if (x < 1) return arc(0, 1);
  if (x < 2) return arc(1.5f, 0.5f);
  return x < 2.5f ? arc(2.25f, 0.25f) : arc(2.625f, 0.125f);
}

float EasedIn(Curve curve, float t) {
  switch (curve) {
    case Curve::kSine:
      return 1 - std::cos(t * kPi / 2);
    case Curve::kQuad:
      return t * t;
    case Curve::kCubic:
      return t * t * t;
    case Curve::kQuart:
      return t * t * t * t;
    case Curve::kExpo:
      return std::exp2(10 * (t - 1));
    case Curve::kBack:
      return t * t * ((kOvershoot + 1) * t - kOvershoot);
    case Curve::kElastic:
      return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kElasticPeriod);
    case Curve::kBounce:
      return 1 - Bounced(1 - t);
  }
  return t;
}

}  // namespace

float Eased(Ease ease, float t) {
  // The ends are settled here because not every curve hits them: expo gives about 0.001 at 0.
  if (t <= 0 || t >= 1 || ease == Ease::kLinear) return Clamp01(t);
  if (ease == Ease::kStep) return 0;
  // Relies on Ease listing in, out and in-out for each curve in the order of Curve: kOutBack has
  // index 16, so curve 5, kBack, and form 1, kOut.
  const int index = static_cast<int>(ease) - static_cast<int>(Ease::kInSine);
  const auto curve = static_cast<Curve>(index / kForms);
  const auto form = static_cast<Form>(index % kForms);
  if (form == Form::kIn) return EasedIn(curve, t);
  if (form == Form::kOut) return 1 - EasedIn(curve, 1 - t);
  return t < 0.5f ? EasedIn(curve, 2 * t) / 2 : 1 - EasedIn(curve, 2 - 2 * t) / 2;
}

}  // namespace engine
