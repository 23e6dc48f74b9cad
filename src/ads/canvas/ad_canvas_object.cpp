/*
 * Prepares a billboard's boards once and hides them; each placement then copies the wanted spot
 * and target and shows the boards. Later updates follow the target's height and turn the boards
 * towards it, and do nothing until a placement has given a target.
 */
#include "ads/canvas/ad_canvas_object.h"

#include <algorithm>
#include <cmath>

#include "ads/canvas/ad_canvas_providers.h"

namespace vormeg::sdk {
namespace {

const bool kRegistered = engine::Register<GadsmeObject, AdvertyObject, AdTestObject>();

constexpr float kFollowFrom = 1, kFollowUntil = 0.1f, kFollowSpeed = 7.5f;

}  // namespace

void BaseAdCanvasObject::initAds(BaseAdCanvas& provider, engine::Sprite defaultTexture) {
  adCanvasHelper = &provider;
  // Boards are entered only while the list is empty, so a second call adds no duplicates.
  if (listAdInfo.empty())
    for (const auto& board : listObBoard) listAdInfo.push_back({board});
  for (const BaseAdInfo& info : listAdInfo) {
    info.mesh->SetEnabled(false);
    if (info.mesh->sprite) info.mesh->sprite = defaultTexture;
  }
  object().SetActive(true);
}

void BaseAdCanvasObject::Place(const AdCanvasPlace& place) {
  pos = place.pos;
  forward = place.forward;
  target = place.target;
  stateLoockat = place.stateLookat;
  object().SetPosition(pos);
  object().SetActive(true);
  Face(forward.x);
  // This must come after `target` is set, because its present height becomes the zero for
  // following.
  setFollowY(place.isFloowY, kNoHeight);
  enableMesh();
}

bool BaseAdCanvasObject::isLoaded() { return std::ranges::any_of(listAdInfo, &BaseAdInfo::isAdLoaded); }

void BaseAdCanvasObject::enableMesh() {
  // A reused billboard would otherwise keep moving towards the rise of its last placement.
  yWillSet = 0;
  isMoving = false;
  for (const BaseAdInfo& info : listAdInfo) info.mesh->SetEnabled(true);
}

void BaseAdCanvasObject::setFollowY(bool follow, float yTarget) {
  isFollowY = follow;
  if (target) yTagetOrigin = yTarget > kNoHeight ? yTarget : target->position().y;
}

void BaseAdCanvasObject::onUpdate() {
  if (!target) return;
  if (isFollowY) FollowHeight();
  if (stateLoockat >= 1) Face(target->position().x - object().position().x);
}

void BaseAdCanvasObject::FollowHeight() {
  const float rise = target->position().y - yTagetOrigin;
  // With a reference height of 2, a target at 3.5 gives a rise of 1.5 and starts a move; going on
  // to 4.2 changes it by only 0.7 and is ignored.
  if (std::abs(rise - yWillSet) > kFollowFrom) {
    yWillSet = rise;
    isMoving = true;
  }
  if (!isMoving) return;
  const engine::Vec3 here = object().position();
  // A frame of 0.02 seconds allows a step of 0.15, and the move ends once the gap is 0.1 or less.
  const float gap = pos.y + yWillSet - here.y, reach = kFollowSpeed * engine::Time::Delta();
  isMoving = std::abs(gap) > kFollowUntil;
  if (isMoving) object().SetPosition(engine::Vec2{here.x, here.y + std::clamp(gap, -reach, reach)});
}

void BaseAdCanvasObject::Face(float direction) {
  for (const BaseAdInfo& info : listAdInfo) info.mesh->flipX = direction < 0;
}

void GadsmeObject::Describe(engine::Fields& fields) {
  BaseAdCanvasObject::Describe(fields);
  fields("placementType", placementType);
}

bool AdTestObject::isLoaded() {
  for (BaseAdInfo& info : listAdInfo) info.isAdLoaded = true;
  return true;
}

}  // namespace vormeg::sdk
