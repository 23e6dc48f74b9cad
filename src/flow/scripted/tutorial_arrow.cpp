#include "flow/scripted/tutorial_arrow.h"

#include "platform/draw/camera.h"

namespace quillmar {
namespace {

using engine::Vec2;

const bool kRegistered = engine::Register<TutorialArrow>();

/// Canvas units to one step of distance.
constexpr float kScreenDistance = 25;

}  // namespace

void TutorialArrow::PointAt(engine::Vec3 position, float distance, bool isWorldPos, float seconds) {
  timeToLive = seconds;
  timeOfLastPoint = engine::Time::Now();
  object().SetActive(true);

  const engine::Camera& camera = engine::Camera::Main();
  const Vec2 target = position.xy(), origin = originTransform->position().xy();
  const Vec2 direction = (target - (isWorldPos ? camera.ScreenToWorld(origin) : origin)).Normalized();
  object().SetRotation(direction.Degrees());
  object().SetPosition(isWorldPos ? camera.WorldToScreen(target - direction * distance)
                                  : target - direction * kScreenDistance * distance);
}

void TutorialArrow::PointAt(const engine::Object& control, float distance, float seconds) {
  PointAt(engine::Vec3(control.WorldBox().centre()), distance, false, seconds);
}

void TutorialArrow::OnStart() {
  if (timeToLive == 0) object().SetActive(false);
}

void TutorialArrow::OnPhysicsStep() {
  if (engine::Time::Now() - timeOfLastPoint > timeToLive) object().SetActive(false);
}

}  // namespace quillmar
