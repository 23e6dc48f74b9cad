/*
 * Finds scene objects by name, and the points where a tap would reach them. Names are matched by
 * IsCalled, and among visible objects Topmost settles which match is meant. IsPresent and TapPoint
 * both build on FindTapPoint, the first to judge whether a control counts as there, the second to
 * give a point or explain in a Failure why there is none.
 */
#include "playtest/targets.h"

#include <fmt/core.h>

#include "foundation/popups/base_popup.h"
#include "foundation/screens/base_screen.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/hit_test.h"
#include "platform/ui/inspect.h"
#include "platform/ui/pointer.h"
#include "playtest/arguments.h"

namespace playtest {
namespace {

using namespace engine;

// Each part before a slash may match any ancestor, not just the parent: "Shop/Ok" fits an Ok at
// any depth below Shop.
bool IsCalled(const Object& object, std::string_view name) {
  const std::size_t slash = name.rfind('/');
  if (slash == std::string_view::npos) return object.name() == name;
  if (object.name() != name.substr(slash + 1)) return false;
  for (const Object* above = object.parent(); above; above = above->parent())
    if (IsCalled(*above, name.substr(0, slash))) return true;
  return false;
}

// Searches from the back, so the last match in the list wins when several objects share a name.
const Object* Topmost(std::string_view name) {
  const std::vector<Object*> visible = ui::VisibleObjects();
  const auto found =
      std::find_if(visible.rbegin(), visible.rend(), [&](Object* each) { return IsCalled(*each, name); });
  return found == visible.rend() ? nullptr : *found;
}

bool IsActiveInWorld(const Object& object, std::string_view name) {
  if (!object.activeSelf()) return false;
  // Leaves out on-screen canvases with everything below them; being active is not enough for
  // those.
  if (const auto* canvas = object.Get<Canvas>(); canvas && canvas->onScreen) return false;
  return IsCalled(object, name) ||
         std::ranges::any_of(object.children(), [&](const Object* child) { return IsActiveInWorld(*child, name); });
}

}  // namespace

std::string ShortPath(const Object& object) {
  const bool isTop = !object.parent() || object.Get<GamePlugins::BasePopup>() || object.Get<GamePlugins::BaseScreen>();
  return isTop ? object.name() : ShortPath(*object.parent()) + "/" + object.name();
}

const Object* Splash() { return Scene::FindObject("PopupSplashLoading"); }

bool IsPresent(std::string_view name) {
  const Object* object = Topmost(name);
  const Object* splash = Splash();
  if (splash && !(object && object->IsWithin(*splash))) return false;  // it hides everything else
  if (!object) return IsActiveInWorld(Scene::Root(), name);
  const bool isControl = object->Get<PointerHandler>() && !object->Get<GamePlugins::BasePopup>() &&
                         !object->Get<GamePlugins::BaseScreen>();
  // A control counts only if a tap at its centre reaches it. Popups and screens are exempt, though
  // they may handle the pointer too.
  return !isControl || FindTapPoint(name);
}

std::optional<Vec2> FindTapPoint(std::string_view name) {
  const Object* object = Topmost(name);
  if (!object) return std::nullopt;
  const Vec2 centre = ui::VisibleBox(*object)->centre();
  return ui::Reaches(centre, *object) ? std::optional(centre) : std::nullopt;
}

Vec2 TapPoint(std::string_view name) {
  if (const std::optional<Vec2> point = FindTapPoint(name)) return *point;
  const Object* object = Topmost(name);
  if (!object) throw Failure(fmt::format("nothing called {} is on screen", name));
  const Object* cover = ui::HitTest(ui::VisibleBox(*object)->centre());
  // Nothing at the centre, or only the object's own part, means that no other object is in the
  // way.
  if (!cover || cover->IsWithin(*object)) throw Failure(fmt::format("{} takes no input now", ShortPath(*object)));
  throw Failure(fmt::format("{} is covered by {}", ShortPath(*object), ShortPath(*cover)));
}

}  // namespace playtest
