// A level's three layers of scenery.

#include "data/audio/sound_manager.h"
#include "flow/game.h"
#include "flow/levels/level.h"
#include "platform/draw/camera.h"
#include "platform/draw/particles.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene.h"
#include "platform/tween/animator.h"

namespace quillmar {
namespace {

using engine::Box;
using engine::Graphic;
using engine::Object;
using engine::Vec2;

/// Narrower pictures of the sky are ornaments, which do not count toward its bounds.
constexpr float kNarrowestSky = 10;
// Widens the middleground's range a little at both ends.
constexpr float kSlideMargin = 0.05f;
constexpr float kParallaxFactor = 5;

bool IsParticles(const Graphic& graphic) { return dynamic_cast<const engine::ParticleSystem*>(&graphic); }
bool IsAnimated(const Graphic& graphic) { return graphic.object().Get<engine::Animator>(); }

/// The box around the origin and those graphics of the layer that count.
template <class Test>
Box BoundsOf(const Object& layer, Test counts) {
  // The union starts from a default box, so the origin always belongs to the result: graphics from
  // 5 to 30 give 0 to 30.
  Box bounds;
  for (const Graphic* graphic : layer.GetAllInChildren<Graphic>())
    if (counts(*graphic)) bounds = bounds.Union(graphic->Bounds());
  return bounds;
}

/// An instance that takes the name and tag over from the last battle's layer, which is destroyed.
Object& ReplaceLayer(const engine::Prefab& layer, const std::string& tag, Object* parent) {
  // The old layer must be found before the new one takes the same tag, or the search could return
  // the new one and destroy it.
  Object* previous = engine::Scene::FindWithTag(tag);
  Object& object = layer.Instantiate(parent);
  object.SetName(tag);
  object.SetTag(tag);
  if (previous) previous->Destroy();
  return object;
}

void SetX(Object& object, float x) { object.SetPosition(Vec2{x, object.position().y}); }

float HalfWidth(const Object& castle) { return castle.Require<engine::Collider>().Bounds().size().x / 2; }

}  // namespace

// The foreground comes before the middleground, which is fitted to its bounds. A layer without a
// prefab is skipped and whatever stood there before remains. The music starts in either case.
void Level::LoadBackground() {
  if (backgroundPrefab) LoadSky();
  if (foregroundPrefab) LoadForeground();
  if (middlegroundPrefab) LoadMiddleground();
  SoundManager::Instance().PlayMusicBg(backgroundMusic, true);
}

void Level::LoadSky() {
  Object& sky = ReplaceLayer(backgroundPrefab, "Background", nullptr);
  const Box bounds =
      BoundsOf(sky, [](const Graphic& each) { return !IsParticles(each) && each.Bounds().size().x > kNarrowestSky; });
  SetX(sky, sky.position().x - bounds.centre().x / 2);
  // As a child of the camera the sky travels with the view, so the parallax update has no need to
  // move it.
  sky.SetParent(&engine::Camera::Main().object(), false);
  backgroundObject = &sky;
}

void Level::LoadForeground() {
  foregroundObject = &ReplaceLayer(foregroundPrefab, "Foreground", &game().object());
  // Animated graphics, particles and objects tagged "NotInBounds" are left out, so they cannot
  // push the screen edges outward.
  foregroundBounds = BoundsOf(*foregroundObject, [](const Graphic& each) {
    return !IsAnimated(each) && !IsParticles(each) && each.object().tag() != "NotInBounds";
  });
  Object& left = *game().screenEdgeLeft;
  Object& right = *game().screenEdgeRight;
  // Half the collider's width puts its inner face on the foreground's end: with the end at -30 and
  // a width of 2, the left edge stands at -31.
  SetX(left, foregroundBounds.min.x - HalfWidth(left));
  SetX(right, foregroundBounds.max.x + HalfWidth(right));
}

void Level::LoadMiddleground() {
  middlegroundObject = &ReplaceLayer(middlegroundPrefab, "Middleground", &game().object());
  middlegroundBounds = BoundsOf(*middlegroundObject, [](const Graphic& each) { return !IsAnimated(each); });
  // Without a foreground there is nothing to fit to, and the parallax update leaves the layer
  // alone too.
  if (!foregroundObject) return;
  const float gap = foregroundBounds.max.x - middlegroundBounds.max.x;
  middlegroundBounds = Box::Around(middlegroundBounds.centre() + Vec2{gap, 0}, middlegroundBounds.size());
  const float x = middlegroundObject->position().x - gap;
  SetX(*middlegroundObject, x);
  // The difference in width is the room the layer has to slide. With widths of 60 and 50 it is 10,
  // and with the margins the area becomes 10.1 wide. Only the x values of the area carry meaning.
  const float slack = foregroundBounds.size().x - middlegroundBounds.size().x;
  middlegroundMovingArea = {{x - kSlideMargin, 0}, {x + slack + kSlideMargin, 0}};
}

// Runs late in the frame, after `UpdateLevel` may have moved the camera, so the layer follows the
// current view.
void Level::UpdateBackgroundParallax() {
  if (!middlegroundObject || !foregroundObject) return;
  const Box view = engine::Camera::Main().View();
  const float travel = foregroundBounds.size().x - view.size().x;
  // The share of its path that the view has covered. With a foreground from -30 to 30 and a view
  // 20 wide starting at -10, that is 20 / 40 = 0.5. A view as wide as the foreground has no path,
  // and 0 avoids the division by zero.
  const float progress = travel > 0 ? std::clamp((view.min.x - foregroundBounds.min.x) / travel, 0.f, 1.f) : 0;
  SetX(*middlegroundObject,
       middlegroundMovingArea.min.x + progress * kParallaxFactor * middlegroundMovingArea.size().x);
}

void Level::DestroyBackground() {
  // Layers are found by tag and not through this level's references, so those left by an earlier
  // level go as well.
  for (const char* tag : {"Background", "Middleground", "Foreground"}) DestroyTagged(tag);
}

void Level::DestroyTagged(std::string_view tag) {
  if (Object* tagged = engine::Scene::FindWithTag(tag)) tagged->Destroy();
}

}  // namespace quillmar
