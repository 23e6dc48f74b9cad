// An object's position and rectangle.
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace engine {

// With a rectangle, the offset shifts by the same amount, so the next ApplyRect arrives at the
// same place: moving x from 10 to 25 adds 15 to the offset.
void Object::SetLocalPosition(Vec3 value) {
  if (anchored) anchored->offset += value.xy() - local.xy();
  local = value;
  Moved();
}

// Each ancestor's matrix turns and scales x and y, while z is simply added up. KnownPosition keeps
// the result until something on the way up moves.
Vec3 Object::PositionThroughParents() const {
  Vec3 place = local;
  for (const Object* each = parent(); each; each = each->parent())
    place = Vec3(each->LocalMatrix() * place.xy(), place.z + each->local.z);
  return place;
}

float Object::depth() const {
  float z = local.z;  // added up in the same order as the whole position, so that both give the same number
  for (const Object* each = parent(); each; each = each->parent()) z = z + each->local.z;
  return z;
}

void Object::SetPosition(Vec3 value) {
  if (!parent()) return SetLocalPosition(value);
  // Converting back and forth would drift, so an unchanged place keeps its numbers.
  const Vec3 current = position();
  const Vec2 plane = value.xy() == current.xy() ? local.xy() : above->WorldMatrix().Inverse() * value.xy();
  // The z given here is a placeholder; SetZ replaces it with the value less the ancestors' z, so 5
  // below a parent at 2 is stored as 3.
  SetLocalPosition(Vec3(plane, 0));
  SetZ(value.z);
}

void Object::SetZ(float z) {
  local.z = z;
  for (const Object* each = parent(); each; each = each->parent()) local.z -= each->local.z;
  Moved();
}

Affine Object::WorldMatrix() const {
  Affine matrix = LocalMatrix();
  // Ancestors multiply from the left, so the object's own matrix is applied first and the
  // outermost last.
  for (const Object* each = parent(); each; each = each->parent()) matrix = each->LocalMatrix() * matrix;
  return matrix;
}

Affine Object::DrawMatrix() const {
  Affine matrix = LocalMatrix();
  Vec2 shift = drawOffset;
  for (const Object* each = parent(); each; each = each->parent()) {
    matrix = each->LocalMatrix() * matrix;
    shift += each->drawOffset;
  }
  // The offsets are summed in world units and added at the end, so no ancestor's rotation or scale
  // affects them.
  matrix.origin += shift;
  return matrix;
}

void Object::SetRect(const Rect& value) {
  if (anchored == value) return;
  anchored = value;
  ApplyRect();
}

void Object::SetSize(Vec2 value) {
  // An object without a rectangle gets a centred one here, with its local position as the offset.
  if (!anchored) anchored = Rect{.offset = local.xy()};
  const Vec2 parentSize = above ? above->extent : Vec2{};
  // Inverts the sum in ApplyRect: in a parent 400 wide with anchors 0 and 1, a width of 300 is
  // stored as -100.
  anchored->sizeDelta = value - parentSize * (anchored->anchorMax - anchored->anchorMin);
  ApplyRect();
}

void Object::SetAnchoredPosition(Vec2 value) {
  if (!anchored) return SetLocalPosition(value);
  anchored->offset = value;
  ApplyRect();
}

// A size of 100 by 40 with a centred pivot gives (-50, -20) to (50, 20); without a rectangle the
// box is empty and lies at the origin.
Box Object::LocalBox() const {
  const Vec2 min = anchored ? -(extent * anchored->pivot) : Vec2{};
  return {min, min + extent};
}

void Object::ApplyRect() {
  if (!anchored) return;
  const Box frame = above ? above->LocalBox() : Box{};
  const Vec2 span = frame.size() * (anchored->anchorMax - anchored->anchorMin);
  // The point between the anchors that the offset starts from. In a parent 400 wide with a centred
  // pivot, anchors 0 and 1 and pivot 0.5 give -200 + 0 + 200 = 0.
  const Vec2 reference = frame.min + frame.size() * anchored->anchorMin + span * anchored->pivot;
  local = Vec3(reference + anchored->offset, local.z);
  Moved();
  const bool resized = extent != span + anchored->sizeDelta;
  extent = span + anchored->sizeDelta;
  // Children are placed again even when the size is the same, since a new pivot shifts the box
  // they are measured in. A child without a rectangle ends the descent. They are done before this
  // object's OnResize, which therefore finds them in place.
  for (std::size_t i = 0; i < below.size(); ++i) below[i]->ApplyRect();
  if (!resized) return;
  for (std::size_t i = 0; i < parts.size(); ++i)
    if (parts[i]->awake) parts[i]->Deliver(&Component::OnResize);
}

}  // namespace engine
