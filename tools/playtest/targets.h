#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/math.h"

namespace engine {
class Object;
}

// How a script names what is on screen. A name is an object's own, after any of its ancestors' in order:
// "resumeButton", "PopupPause/resumeButton". Of several visible objects, the topmost is meant.
namespace engine {
class Object;
}

namespace playtest {

/// The start-up splash; none once it has gone.
const engine::Object* Splash();

/// The path that the state gives an object: from its popup or screen down.
std::string ShortPath(const engine::Object& object);

/// Whether the object is visible and, if it is a control, can be hit. In the world, being active is enough.
bool IsPresent(std::string_view name);

/// The centre of the object, if a tap there would reach it now.
std::optional<engine::Vec2> FindTapPoint(std::string_view name);
/// The same; throws Failure, saying what is in the way.
engine::Vec2 TapPoint(std::string_view name);

}  // namespace playtest
