/*
 * Animates a successful upgrade: a text swells and settles, and icons rise and fade. A Pulse is a
 * small state machine that its owner starts once and then steps on every frame. SpawnIconUpgrade
 * reuses its images, each of which returns to cachedImages only when its flight has ended. Both
 * run on real time.
 */
#include "menus/upgrade/upgrade_effects.h"

#include "platform/core/random.h"
#include "platform/scene/prefab.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "widgets/labels.h"

namespace quillmar {
namespace {

namespace tween = engine::tween;

const bool kRegistered = engine::Register<AnimText, SpawnIconUpgrade>();

constexpr float kPulseSpeed = 4;

constexpr int kSpreadX = 70, kRiseHeight = 350, kSpreadY = 30;
constexpr float kShortestDelay = 0.01f, kLongestDelay = 0.2f;
constexpr float kRiseSeconds = 1.5f, kFadeSeconds = 0.75f;
constexpr float kPopScale = 1.2f, kPopSeconds = 0.2f, kEndScale = 0.8f, kShrinkSeconds = 1.4f;

}  // namespace

// Starting again in mid-pulse goes back to scale 1, so repeated upgrades do not add up.
void Pulse::Start(engine::Object& target) {
  stateEffUpdate = State::kGrowing;
  target.SetLocalScale(1);
}

// On real time, like the popup it is in.
void Pulse::Step(engine::Object& target) {
  if (stateEffUpdate == State::kIdle) return;
  const bool growing = stateEffUpdate == State::kGrowing;
  float scale = target.localScale().x + (growing ? kPulseSpeed : -kPulseSpeed) * engine::Time::RealDelta();
  // Clamps at either end, so a long frame cannot overshoot. With a scaleFx of 1.2 and a speed of 4
  // per second, growing and shrinking take about 0.05 s each.
  if (growing ? scale >= scaleFx : scale <= 1) {
    scale = growing ? scaleFx : 1;
    stateEffUpdate = growing ? State::kShrinking : State::kIdle;
  }
  target.SetLocalScale(scale);
}

void AnimText::Describe(engine::Fields& fields) { fields("thisText", thisText)("scaleFx", pulse.scaleFx); }

void AnimText::UpdateAttr(int level, bool haveFx) {
  SetTextWith(thisText, "unit_lvl_x", level);
  if (haveFx) pulse.Start(thisText->object());
}

void AnimText::OnFrame() { pulse.Step(thisText->object()); }

void SpawnIconUpgrade::Describe(engine::Fields& fields) {
  fields("rectTransform", rectTransform)("imageTemplate", imageTemplate);
}

void SpawnIconUpgrade::SpawnIcons(std::span<const engine::Sprite> sprites) {
  for (const engine::Sprite& sprite : sprites) {
    engine::Image& icon = TakeIcon();
    const auto shift = static_cast<float>(engine::Random::Cosmetic().Range(-kSpreadX, kSpreadX));
    icon.object().SetPosition(rectTransform->position().xy() + engine::Vec2{shift, 0});
    // A reused icon comes back inactive, shrunk and fully faded, so scale, activity and alpha are
    // all reset before it flies.
    icon.object().SetLocalScale(0);
    icon.object().SetActive(true);
    icon.sprite = sprite;
    icon.color.a = 1;
    Float(icon);
  }
}

// Clones only when no spent icon is waiting, so there are never more images than were once in
// flight together.
engine::Image& SpawnIconUpgrade::TakeIcon() {
  if (cachedImages.empty()) return engine::Clone(*imageTemplate, &object());
  engine::Image& icon = *cachedImages.back();
  cachedImages.pop_back();
  return icon;
}

void SpawnIconUpgrade::Float(engine::Image& icon) {
  engine::RandomStream& random = engine::Random::Cosmetic();
  const float delay = random.Range(kShortestDelay, kLongestDelay);
  const auto top = static_cast<float>(kRiseHeight + random.Range(-kSpreadY, kSpreadY));
  // With a delay of 0.1 s the icon rises from 0.1 to 1.6 s, pops until 0.3 s, shrinks until 1.7 s
  // and fades from 0.85 to 1.6 s. The shrinking ends last, so the icon is already invisible when
  // OnComplete runs.
  tween::Sequence(*this)
      .SetClock(engine::Clock::kReal)
      .Insert(delay, tween::MoveLocalY(icon.object(), top, kRiseSeconds))
      .Insert(delay, tween::Scale(icon.object(), kPopScale, kPopSeconds))
      .Insert(delay + kPopSeconds, tween::Scale(icon.object(), kEndScale, kShrinkSeconds))
      .Insert(delay + kRiseSeconds - kFadeSeconds, tween::Fade(icon, 0, kFadeSeconds))
      .OnComplete([this, spent = engine::Ref<engine::Image>(&icon)] {
        spent->object().SetActive(false);
        // Cached only now, so TakeIcon cannot hand out an icon that tweens are still moving.
        cachedImages.push_back(spent);
      });
}

}  // namespace quillmar
