/*
 * Sends copies of an icon template from a starting point to each resource's end point.
 * PlayAnimation picks the matching records, Launch spaces out the icons of one record, and Fly
 * animates a single icon and destroys it on arrival.
 */
#include "widgets/game_res_animation.h"

#include <algorithm>

#include "platform/core/random.h"
#include "platform/scene/prefab.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"

namespace quillmar {
namespace {

const bool kRegistered = engine::Register<GameResAnimation>();

constexpr float kLandingScale = 0.7f;
constexpr float kShortestGap = 0.01f;
constexpr float kLongestGap = 0.2f;

}  // namespace

void GameResAnimation::Reward::Describe(engine::Fields& fields) {
  fields("res_type", res_type)("icon", icon)("amount", amount)("duration", duration);
  fields("EEase", EEase)("endPoint", endPoint);
}

void GameResAnimation::Describe(engine::Fields& fields) {
  fields("iconTemplate", iconTemplate)("resRewards", resRewards);
}

void GameResAnimation::PlayAnimation(const engine::Object& spawnTransform, const std::vector<sdk::RES_type>& kinds) {
  // The count is only a yes-or-no test, so a kind listed twice in `kinds` still launches each of
  // its records once.
  for (const Reward& reward : resRewards)
    if (std::ranges::count(kinds, reward.res_type) > 0) StartRoutine(Launch(reward, spawnTransform.position().xy()));
}

// Takes the record by value, because the routine goes on after PlayAnimation has returned and must
// not depend on a reference into resRewards.
engine::Routine GameResAnimation::Launch(Reward reward, engine::Vec2 start) {
  for (int i = 0; i < reward.amount; ++i) {
    Fly(reward, start);
    // Random gaps make the icons leave as a loose stream: ten of them take between 0.1 and 2
    // seconds in all.
    co_await engine::RealSeconds(engine::Random::Cosmetic().Range(kShortestGap, kLongestGap));
  }
}

void GameResAnimation::Fly(const Reward& reward, engine::Vec2 start) {
  engine::Image& image = engine::Clone(*iconTemplate, &object());
  image.sprite = reward.icon;
  engine::Object& icon = image.object();
  icon.SetPosition(start);
  engine::tween::Scale(icon, kLandingScale, reward.duration)
      .SetEase(engine::Ease::kLinear)
      .SetClock(engine::Clock::kReal);
  // The target is read once at takeoff, so an icon doesn't follow an end point that moves during
  // the flight.
  engine::tween::Move(icon, reward.endPoint->position().xy(), reward.duration)
      .SetEase(reward.EEase)
      .SetClock(engine::Clock::kReal)
      .OnComplete([&icon] { icon.Destroy(); });
}

}  // namespace quillmar
