#include "flow/scripted/tutorial_arrow.h"

#include <algorithm>
#include <array>

#include "platform/draw/camera.h"
#include "platform/ui/control.h"
#include "platform/ui/text.h"

namespace quillmar {
namespace {

using engine::Vec2;

const bool kRegistered = engine::Register<TutorialArrow>();

/// Canvas units to one step of distance.
constexpr float kScreenDistance = 25;
/// The same for the gap between a control's edge and the tip, which stays small so that the tip is plainly nearer to
/// its control than to the next one.
constexpr float kEdgeGap = 2;
/// How far its picture bobs back, and the share of its height that the picture's shaft fills.
constexpr float kBob = 20, kBreadth = 0.8f;
constexpr Vec2 kUp{0, 1}, kRight{1, 0};

/// The box that the arrow covers with its tip at `tip`, and bobbing back by `bob`.
engine::Box Body(Vec2 tip, Vec2 direction, Vec2 size, float bob) {
  const Vec2 tail = tip - direction * (size.x + bob), across = Vec2{-direction.y, direction.x} * size.y * kBreadth / 2;
  const auto corners = [](Vec2 a, Vec2 b) {
    return engine::Box{{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
  };
  return corners(tip + across, tip - across).Union(corners(tail + across, tail - across));
}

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
  const Vec2 centre = box.centre(), origin = originTransform->position().xy();
  const float gap = kEdgeGap * distance;
  // The arrow's line runs through the control's centre, straight up, down or across, since a slanted one ends at a
  // corner and reads as pointing at the neighbour. The controls above the origin stand in rows along the top edge and
  // are best pointed at from below, the others from the side that faces the origin; a side is passed over where the
  // arrow would cover another control or leave the screen, and where it would hide words (the gold and population
  // counters under the unit cards, which tell the player what he can afford) while another side leaves them be.
  const Vec2 facing = centre.x > origin.x ? kRight : -kRight;
  const std::array<Vec2, 4> sides =
      centre.y > origin.y ? std::array{kUp, facing, -facing, -kUp} : std::array{facing, -facing, -kUp, kUp};
  const auto tipFrom = [&](Vec2 direction) {
    const Vec2 edge{direction.x > 0   ? box.min.x
                    : direction.x < 0 ? box.max.x
                                      : centre.x,
                    direction.y > 0   ? box.min.y
                    : direction.y < 0 ? box.max.y
                                      : centre.y};
    return edge - direction * gap;
  };
  const auto isClear = [&](Vec2 direction, bool ofTexts) {
    const Vec2 tip = tipFrom(direction);
    const engine::Box bobbing = Body(tip, direction, object().size(), kBob);
    return IsClear(Body(tip, direction, object().size(), 0), bobbing, control) &&
           (!ofTexts || IsClearOfTexts(bobbing, control));
  };
  auto side = std::ranges::find_if(sides, [&](Vec2 direction) { return isClear(direction, true); });
  if (side == sides.end())
    side = std::ranges::find_if(sides, [&](Vec2 direction) { return isClear(direction, false); });
  const Vec2 direction = side == sides.end() ? sides.front() : *side;
  Show(tipFrom(direction), direction, seconds);
}

bool TutorialArrow::IsClear(const engine::Box& body, const engine::Box& bobbing, const engine::Object& target) const {
  const engine::Object& canvas = *object().parent();
  if (body.Intersection(canvas.WorldBox()) != body) return false;
  return std::ranges::none_of(canvas.GetAllInChildren<engine::Control>(), [&](const engine::Control* other) {
    const engine::Object& where = other->object();
    return !where.IsWithin(target) && !target.IsWithin(where) && where.WorldBox().Overlaps(bobbing);
  });
}

bool TutorialArrow::IsClearOfTexts(const engine::Box& bobbing, const engine::Object& target) const {
  return std::ranges::none_of(object().parent()->GetAllInChildren<engine::Text>(), [&](const engine::Text* text) {
    return text->color.a > 0 && !text->text().empty() && !text->object().IsWithin(target) &&
           text->Bounds().Overlaps(bobbing);
  });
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
