#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/scene/rect.h"

namespace engine {

class Component;
struct TemplateNode;

/// A node of the scene: a name, a place, components and children. Its parent owns it.
/// Include "platform/scene/component.h" to use its component templates.
class Object final : public Tracked {
 public:
  /// An empty, active object; without a parent it stands at the top of the scene.
  static Object& Create(std::string name, Object* parent = nullptr);
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  ~Object() override;

  /// Takes effect at once, for the children too; the memory stays until the frame ends.
  void Destroy();

  const std::string& name() const { return ownName; }
  void SetName(std::string value) { ownName = std::move(value); }
  const std::string& tag() const { return ownTag; }
  void SetTag(std::string value) { ownTag = std::move(value); }
  /// The names from the top of the scene, joined by "/".
  std::string Path() const;

  bool activeSelf() const { return active; }
  /// It and all its ancestors are active.
  bool activeInScene() const { return activeAbove && active; }
  /// Wakes, enables or disables the components below before it returns.
  void SetActive(bool value);

  // Hierarchy.
  /// None at the top of the scene.
  Object* parent() const { return above && above->above ? above : nullptr; }
  /// Makes it the last child. The position, rotation and scale are kept in the world, or else as local numbers.
  void SetParent(Object* value, bool keepWorldPlace = true);
  /// Copy the list before a loop that destroys, adds or moves children.
  const std::vector<Object*>& children() const { return below; }
  int childCount() const { return static_cast<int>(below.size()); }
  Object& child(int index) const { return *below.at(static_cast<std::size_t>(index)); }
  int siblingIndex() const;
  /// Clamps the index.
  void SetSiblingIndex(int index);
  void SetAsLastSibling() { SetSiblingIndex(above ? above->childCount() : 0); }
  /// Whether it is `ancestor` or lies below it.
  bool IsWithin(const Object& ancestor) const;
  /// The nearest descendant, active or not, with that name or whose path ends with those names ("Row/label").
  Object* Find(std::string_view path) const;
  /// Breadth first, so nearer objects come first; without itself.
  std::vector<Object*> Descendants() const;

  // Components. Searches cost a dynamic_cast each, so code that runs every frame keeps what it found.
  template <class T>
  T* Get() const;
  /// Throws when there is none.
  template <class T>
  T& Require() const;
  /// Itself first, then depth first.
  template <class T>
  T* GetInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetAllInChildren(bool includeInactive = false) const;
  /// Itself first.
  template <class T>
  T* GetInParents() const;
  /// A component with its default fields, woken at once if the object is active.
  template <class T>
  T& Add();
  const std::vector<std::unique_ptr<Component>>& components() const { return parts; }

  // Messages; see engine::Messages. Each returns whether a component handled it.
  bool SendMessage(std::string_view message, const std::string& text = {});
  /// To the nearest object, from itself up, that handles it.
  bool SendMessageUp(std::string_view message, const std::string& text = {});
  bool HandlesMessage(std::string_view message) const;

  // Place. Rotations are degrees, anticlockwise. Under a screen canvas the "world" is the canvas, origin bottom left.
  const Vec3& localPosition() const { return local; }
  void SetLocalPosition(Vec3 value);
  void SetLocalPosition(Vec2 value) { SetLocalPosition(Vec3(value, local.z)); }
  Vec3 position() const { return parent() ? KnownPosition() : local; }
  /// The z of `position()`, without working out the rest.
  float depth() const;
  void SetPosition(Vec3 value);
  /// Keeps z.
  void SetPosition(Vec2 value) { SetPosition(Vec3(value, position().z)); }
  void SetZ(float z);
  float localRotation() const { return angle; }
  void SetLocalRotation(float degrees) {
    angle = degrees;
    Moved();
  }
  float rotation() const { return above ? above->rotation() + angle : angle; }
  void SetRotation(float degrees) {
    angle = above ? degrees - above->rotation() : degrees;
    Moved();
  }
  Vec2 localScale() const { return stretch; }
  void SetLocalScale(Vec2 value) {
    stretch = value;
    Moved();
  }
  void SetLocalScale(float value) { SetLocalScale({value, value}); }
  Vec2 worldScale() const { return above ? above->worldScale() * stretch : stretch; }
  Affine LocalMatrix() const { return Affine::From(local.xy(), angle, stretch); }
  Affine WorldMatrix() const;

  /// Bodies are drawn between their last two physics positions: this is WorldMatrix with that shift. What follows a
  /// body on screen (a camera, a marker) reads `drawnPosition`.
  Affine DrawMatrix() const;
  Vec3 drawnPosition() const { return Vec3(DrawMatrix().origin, position().z); }
  void SetDrawOffset(Vec2 value) { drawOffset = value; }
  /// What SetDrawOffset set: DrawMatrix adds those of the object and its ancestors.
  Vec2 ownDrawOffset() const { return drawOffset; }

  // The rectangle of a UI object. Its position and size always follow from the rectangle and the parent's.
  const std::optional<Rect>& rect() const { return anchored; }
  void SetRect(const Rect& value);
  /// Zero without a rectangle.
  Vec2 size() const { return extent; }
  void SetSize(Vec2 value);
  Vec2 anchoredPosition() const { return anchored ? anchored->offset : local.xy(); }
  void SetAnchoredPosition(Vec2 value);
  /// The rectangle about its own pivot.
  Box LocalBox() const;
  Box WorldBox() const { return WorldMatrix() * LocalBox(); }

 private:
  friend class Scene;
  friend class TemplateBuilder;

  explicit Object(std::string name);
  Component& Attach(std::unique_ptr<Component> component);
  void Link(Object& newParent);
  void Unlink();
  /// Passes a change of activity down, then tells the components.
  void Refresh();
  void CollectActivity(std::vector<Component*>& affected);
  void MarkTreeDestroyed();
  void ApplyRect();
  Vec3 PositionThroughParents() const;
  /// What PositionThroughParents gave, while neither it nor any of its ancestors has moved since.
  Vec3 KnownPosition() const {
    if (knownAt != placeChanges) {
      if (knownAt == 0 || MovedSince(knownAt)) known = PositionThroughParents();
      knownAt = placeChanges;
    }
    return known;
  }
  /// Whether it or an ancestor has changed its place, rotation, scale or parent after the count `since`. It climbs
  /// past `parent()` to the very top, since an ancestor cut loose by destruction ends the chain without being in it.
  bool MovedSince(std::uint64_t since) const {
    for (const Object* each = this; each; each = each->above)
      if (each->changedAt > since) return true;
    return false;
  }
  /// Notes a change of its place, rotation, scale or parent: the known positions below it go stale.
  void Moved() { changedAt = ++placeChanges; }
  [[noreturn]] void ThrowMissing(const std::type_info& type) const;
  template <class F>
  bool AnyInTree(bool includeInactive, F&& test) const;

  Vec3 local;
  float angle = 0;
  Vec2 stretch{1, 1}, drawOffset;
  Object* above = nullptr;
  bool active = true, activeAbove = false, dying = false;
  std::vector<Object*> below;
  std::vector<std::unique_ptr<Component>> parts;
  std::optional<Rect> anchored;
  Vec2 extent;
  std::string ownName, ownTag;
  const TemplateNode* origin = nullptr;
  /// Counts the changes that Moved notes; `changedAt` is the count at its own last change, and `known` holds for
  /// every count from `knownAt` on until it or an ancestor changes.
  static inline std::uint64_t placeChanges = 1;
  std::uint64_t changedAt = 0;
  mutable std::uint64_t knownAt = 0;
  mutable Vec3 known;
};

template <class F>
bool Object::AnyInTree(bool includeInactive, F&& test) const {
  if (test(*this)) return true;
  for (const Object* each : below)
    if ((includeInactive || each->active) && each->AnyInTree(includeInactive, test)) return true;
  return false;
}

template <class T>
T& Object::Require() const {
  T* found = Get<T>();
  if (!found) ThrowMissing(typeid(T));
  return *found;
}

template <class T>
T* Object::GetInChildren(bool includeInactive) const {
  T* found = nullptr;
  AnyInTree(includeInactive, [&](const Object& each) { return (found = each.Get<T>()) != nullptr; });
  return found;
}

template <class T>
std::vector<T*> Object::GetAllInChildren(bool includeInactive) const {
  std::vector<T*> found;
  AnyInTree(includeInactive, [&](const Object& each) {
    if (T* match = each.Get<T>()) found.push_back(match);
    return false;
  });
  return found;
}

template <class T>
T* Object::GetInParents() const {
  for (const Object* each = this; each; each = each->above)
    if (T* found = each->Get<T>()) return found;
  return nullptr;
}

}  // namespace engine
