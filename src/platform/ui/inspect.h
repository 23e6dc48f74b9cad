#pragma once

#include <optional>
#include <vector>

#include "platform/core/math.h"

namespace engine {
class Object;
class Text;
}  // namespace engine

// What the screen canvases show now, for scripts and tests. Boxes are in canvas units, cut to masks and the screen, and
// lists run from back to front.
namespace engine::ui {

struct ControlInfo {
  Object* object;
  Box box;
  bool usable;
};
struct TextInfo {
  Text* text;
  Box box;
  bool overflows;
  /// The size that its letters are drawn at, after any shrinking to fit and scaling, in canvas units.
  float size;
};

/// The objects that take presses, scroll views apart, and that a tap on the centre of their box would reach.
std::vector<ControlInfo> ReachableControls();
/// The texts that are not empty.
std::vector<TextInfo> VisibleTexts();
/// Every object that is drawn, or would be if it had a graphic.
std::vector<Object*> VisibleObjects();
/// None when it is inactive, faded out, masked out, off the screen or not on a screen canvas.
std::optional<Box> VisibleBox(const Object& object);
/// Whether a tap at that point would hit the object, something in it, or the control that it is part of.
bool Reaches(Vec2 point, const Object& object);

}  // namespace engine::ui
