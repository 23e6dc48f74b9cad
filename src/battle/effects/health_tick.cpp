/*
 * Flies a damage or healing number up from a hit, slows it and fades it near the end of its life.
 * OnWake records the template's font size, scale and weight and simulates the flight into height
 * tables, which ExpectedRise and HighestClimb later read. Each init restarts the clock, velocity
 * and look, and OnFrame carries the number on from there. OnFrame and the tables must use the same
 * speed formula, or the predicted heights no longer match the flight.
 */
#include "battle/effects/health_tick.h"

#include <algorithm>
#include <cmath>

#include "platform/core/random.h"
#include "platform/ui/text.h"

namespace quillmar {
namespace {

using engine::Color;
using engine::Text;

const bool kRegistered = engine::Register<HealthTick>();

constexpr float kHeavyBlowSize = 10, kCritSize = 5;
constexpr float kSidewaysSpeed = 1.5f, kLaunchShare = 0.8f, kGravity = 6;
/// Per frame.
constexpr float kBlowDamping = 0.98f, kHealingDamping = 0.95f;
constexpr float kFadeRate = 3;
constexpr float kDepthLead = 5;
/// The mean of a uniform chance in [0, 1].
constexpr float kMiddleChance = 0.5f;
constexpr Color kBlowColor = engine::Rgb(0xff0000), kFireColor = engine::Rgb(0xffa500);
constexpr Color kPoisonColor = engine::Rgb(0x00ff00);

}  // namespace

void HealthTick::OnWake() {
  defaultFontSize = text->fontSize;
  defaultScale = object().localScale().x;
  defaultBold = text->bold;
  // The extra entry is the height at time zero. With a lifeTime of 0.7 and a frame of 0.02
  // seconds, that makes 35 steps and 36 entries.
  const int frames = static_cast<int>(std::ceil(lifeTime / engine::Time::RealDelta())) + 1;
  // Replays OnFrame's motion with a fixed `chance` in place of the random one, so entry n is the
  // height after n frames. For a healing number at chance 0.5, the launch speed is 6.5 * 0.8 =
  // 5.2, the first frame damps it to 4.94, and at 0.02 seconds a frame the height becomes 0.0988.
  const auto trace = [&](std::vector<float>& rise, bool isHealing, float chance) {
    float speed = (initialUpSpeed + chance) * kLaunchShare, height = 0;
    rise.assign(1, 0);
    for (int frame = 1; frame < frames; ++frame) {
      speed = isHealing ? speed * kHealingDamping : (speed - kGravity * engine::Time::RealDelta()) * kBlowDamping;
      height += speed * engine::Time::RealDelta();
      rise.push_back(height);
    }
  };
  trace(blowRise, false, kMiddleChance);
  trace(healingRise, true, kMiddleChance);
  trace(fastestBlowRise, false, 1);
  trace(fastestHealingRise, true, 1);
}

float HealthTick::HighestClimb(DisplayType type) const {
  const std::vector<float>& rise = type == DisplayType::HEALING ? fastestHealingRise : fastestBlowRise;
  // A falling number can pass its peak before its life ends, so the last entry need not be the
  // highest.
  return rise.empty() ? 0 : std::ranges::max(rise);
}

engine::Box HealthTick::Area() const { return text->Bounds(); }

float HealthTick::ExpectedRise(DisplayType type, float seconds) const {
  const std::vector<float>& rise = type == DisplayType::HEALING ? healingRise : blowRise;
  if (rise.empty()) return 0;
  // Rounds down to a whole frame: 0.05 seconds at 0.02 a frame reads entry 2. Negative times read
  // the start, and times past the table its last entry.
  const auto frame = static_cast<std::size_t>(std::max(0.f, seconds) / engine::Time::RealDelta());
  return rise[std::min(frame, rise.size() - 1)];
}

void HealthTick::init(int direction, engine::Vec3 position, std::string_view message, DisplayType dT, bool isCrit,
                      float percentOfTotal) {
  // A healing crit goes in as CRIT, so it has neither the plus sign nor the healing flight.
  init(direction, position, message, static_cast<int>(isCrit ? DisplayType::CRIT : dT), isCrit, percentOfTotal);
}

void HealthTick::init(int direction, engine::Vec3 position, std::string_view message, int type, bool isCrit,
                      float percentOfTotal) {
  // A share of zero or less keeps the scale and font style that the texts already have.
  if (percentOfTotal > 0) SetSize(percentOfTotal, isCrit);
  critObj->SetActive(isCrit);
  engine::RandomStream& chance = engine::Random::Cosmetic();
  // `direction` picks the side. The sideways speed lies between 0 and 1.2, and the upward one
  // between 4.8 and 5.6 when initialUpSpeed is 6.
  velocity.x = chance.Value() * kSidewaysSpeed * static_cast<float>(direction) * kLaunchShare;
  velocity.y = (initialUpSpeed + chance.Value()) * kLaunchShare;
  object().SetPosition(position - engine::Vec3(0, 0, kDepthLead));
  elapsedTime = 0;

  const auto style = static_cast<DisplayType>(type);
  // A number that names no style keeps the previous flight, while ColorOf still gives it
  // normalColor.
  if (!engine::EnumName(style).empty()) displayType = style;
  const std::string words = (style == DisplayType::HEALING ? "+" : "") + std::string(message);
  // Only the main text takes the style's color; the shadows keep their own. The alpha is reset
  // afterwards on all of them, which undoes the fade of an earlier use.
  text->color = ColorOf(style);
  ForEachText([&](Text& each) {
    each.SetText(words);
    each.SetAlpha(1);
  });
}

void HealthTick::SetSize(float percentOfTotal, bool isCrit) {
  // With the default sizes, a share of 0.25 gives 32.5 and 0.5 gives 40, but anything above 0.5
  // jumps to 50. A crit adds 5 more.
  float size = percentOfTotal > maxPercent ? maxSize + kHeavyBlowSize
                                           : engine::Lerp(minSize, maxSize, percentOfTotal / maxPercent);
  if (isCrit) size += kCritSize;
  ForEachText([&](Text& each) {
    each.bold = isCrit || fontStyle == FontStyle::kBold || defaultBold;
    each.italic = !isCrit && fontStyle == FontStyle::kItalic;
  });
  // Scales from the values recorded in OnWake, not from the current scale, so repeated uses don't
  // compound.
  object().SetLocalScale(size / defaultFontSize * defaultScale);
}

Color HealthTick::ColorOf(DisplayType style) const {
  switch (style) {
    case DisplayType::NORMAL:
      return kBlowColor;
    case DisplayType::FIRE:
      return kFireColor;
    case DisplayType::POISON:
      return kPoisonColor;
    case DisplayType::CRIT:
      return critColor;
    case DisplayType::HEALING:
      return healingColor;
  }
  return normalColor;
}

void HealthTick::OnFrame() {
  const float seconds = engine::Time::Delta();
  if (seconds == 0) return;  // the damping counts frames, and would stop the number during a pause
  elapsedTime += seconds;
  // Takes a share of the remaining alpha each frame, 6% at 0.02 seconds, so the fade slows down as
  // it goes.
  if (elapsedTime >= lifeTime * kFadeFrom)
    ForEachText([&](Text& each) { each.SetAlpha(engine::Lerp(each.color.a, 0, seconds * kFadeRate)); });
  if (displayType == DisplayType::HEALING) {
    velocity = velocity * kHealingDamping;
  } else {
    // Gravity comes before the damping, and both before the move, in the same order as in OnWake's
    // tables.
    velocity = (velocity - engine::Vec2{0, kGravity * seconds}) * kBlowDamping;
  }
  object().SetPosition(object().position() + engine::Vec3(velocity * seconds));
}

void HealthTick::Describe(engine::Fields& fields) {
  fields("critObj", critObj)("text", text)("shadowTexts", shadowTexts)("fontStyle", fontStyle);
  fields("normalColor", normalColor)("critColor", critColor)("healingColor", healingColor);
  fields("initialUpSpeed", initialUpSpeed)("lifeTime", lifeTime);
  fields("minSize", minSize)("maxSize", maxSize)("maxPercent", maxPercent);
}

}  // namespace quillmar
