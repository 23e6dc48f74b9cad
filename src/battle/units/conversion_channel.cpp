/*
 * Moves one effect object through two phases, run by OnFrame after ChannelStart has set the
 * caster, the victim and the start point. First it flies straight from that point towards wherever
 * the victim now stands; once it passes the victim, it marks it as being reaped and sits on it for
 * convertTimeLimit seconds. The victim's death in either phase, or the end of the hold, leads to
 * ChannelFinish.
 */
#include "battle/units/conversion_channel.h"

#include <limits>

#include "battle/units/unit.h"
#include "platform/draw/sprite_renderer.h"
#include "platform/physics/collider.h"

namespace quillmar {
namespace {

using engine::Time;
using engine::Vec3;

const bool kRegistered = engine::Register<ConversionChannel>();

}  // namespace

void ConversionChannel::Describe(engine::Fields& fields) {
  fields("repeatMoveRate", repeatMoveRate)("convertTimeLimit", convertTimeLimit);
}

void ConversionChannel::OnCreate() { picture = object().GetInChildren<engine::SpriteRenderer>(true); }

void ConversionChannel::ChannelStart(Unit* from, Unit* victim) {
  caster = from;
  target = victim;
  startChannelPosition = from->position();
  object().SetPosition(startChannelPosition);
  hasStartedReaping = false;
  t = 0;
  // The largest float keeps the first frame from counting as a pass.
  lastDistanceToTarget = std::numeric_limits<float>::max();
}

void ConversionChannel::ChannelFinish() {
  if (target && !target->IsDead()) target->isBeingReaped = false;
  object().SetActive(false);
}

Vec3 ConversionChannel::TargetPosition() const {
  const engine::Box outline = target->collider2d->Bounds();
  const float depth = target->skeletonRenderer ? target->skeletonRenderer->object().position().z : target->position().y;
  return {outline.centre().x, hasStartedReaping ? outline.max.y : outline.centre().y, depth};
}

void ConversionChannel::OnFrame() {
  const bool hasRunOut = hasStartedReaping && Time::Now() - timeConverted > convertTimeLimit;
  if (!target || target->IsDead() || hasRunOut) return ChannelFinish();

  const Vec3 goal = TargetPosition();
  if (hasStartedReaping) {
    Mirror(target->directionFacing < 0);
    object().SetPosition(goal);
  } else {
    Travel(goal);
  }
  t += Time::Delta();
}

void ConversionChannel::Travel(Vec3 goal) {
  Mirror(goal.x < startChannelPosition.x);
  const float distance = Distance(object().position().xy(), goal.xy());
  // A growing distance means the effect has flown past: 0.3 and then 0.4 ends the flight, while an
  // equal distance does not.
  const bool hasPassed = distance > std::exchange(lastDistanceToTarget, distance);
  if (hasPassed) {
    hasStartedReaping = true;
    timeConverted = Time::Now();
    target->isBeingReaped = true;
  } else {
    const engine::Vec2 start = startChannelPosition.xy();
    // Worked out from the start point and the elapsed time, not from the last position, so the
    // line swings with a moving victim.
    object().SetPosition(Vec3(start + (goal.xy() - start).Normalized() * (repeatMoveRate * t), goal.z));
  }
}

void ConversionChannel::Mirror(bool isMirrored) {
  if (picture) picture->flipX = isMirrored;
}

}  // namespace quillmar
