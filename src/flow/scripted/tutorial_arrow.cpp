#include "flow/scripted/tutorial_arrow.h"

#include "platform/draw/camera.h"
#include "platform/ui/toggle.h"

namespace quillmar {
namespace {

using engine::Vec2;

const bool kRegistered = engine::Register<TutorialArrow>();

/// Canvas units to one step of distance.
constexpr float kScreenDistance = 25;
/// The same for a toggle: shorter, so that the tip touches it rather than the button below.
constexpr float kToggleDistance = 6;
constexpr Vec2 kUp{0, 1};

}  // namespace

void TutorialArrow::PointAt(engine::Vec3 position, float distance, bool isWorldPos, float seconds) {
  const engine::Camera& camera = engine::Camera::Main();
  const Vec2 target = position.xy(), origin = originTransform->position().xy();
  const Vec2 direction = (target - (isWorldPos ? camera.ScreenToWorld(origin) : origin)).Normalized();
  const Vec2 tip = isWorldPos ? camera.WorldToScreen(target - direction * distance)
                              : target - direction * kScreenDistance * distance;
  Show(tip, direction, seconds);
}

void TutorialArrow::PointAt(const engine::Object& control, float distance, float seconds) {
  const engine::Box box = control.WorldBox();
  // Toggles stand side by side along the top edge, where a slanted arrow would end under the neighbour.
  if (control.Get<engine::Toggle>()) return Show(box.centre() - kUp * kToggleDistance * distance, kUp, seconds);
  // At the nearer end of a wide control, so that its label stays readable.
  const float reach = std::max(box.size().x - box.size().y, 0.f) / 2;
  const float x = engine::MoveTowards(box.centre().x, originTransform->position().x, reach);
  PointAt({x, box.centre().y, 0}, distance, false, seconds);
}

void TutorialArrow::Show(Vec2 tip, Vec2 direction, float seconds) {
  timeToLive = seconds;
  timeOfLastPoint = engine::Time::Now();
  object().SetActive(true);
  object().SetRotation(direction.Degrees());
  object().SetPosition(tip);
}

void TutorialArrow::OnStart() {
  if (timeToLive == 0) object().SetActive(false);
}

void TutorialArrow::OnPhysicsStep() {
  if (engine::Time::Now() - timeOfLastPoint > timeToLive) object().SetActive(false);
}

}  // namespace quillmar
