// An object's life, its place in the tree, and messages.
#include "platform/scene/object.h"

#include <fmt/core.h>

#include "platform/scene/component.h"
#include "platform/scene/scene.h"

namespace engine {
namespace {

/// The components that changes of activity have yet to tell. Shared, as a stack, so that pooling allocates nothing.
auto& affected = *new std::vector<Component*>;

// A null text marks a question from HandlesMessage rather than a delivery; Listen runs in both
// cases. An exception is logged against this component and goes no further, so the caller's loop
// still reaches the others, and the answer is whatever was recorded before the throw.
bool Dispatch(Component& component, std::string_view message, const std::string* text) {
  Messages messages(message, text);
  try {
    component.Listen(messages);
  } catch (const std::exception& error) {
    component.LogFailure(error);
  }
  return messages.wasHandled();
}

}  // namespace

Object::Object(std::string name) : ownName(std::move(name)) {}

// Children go recursively and components through their unique_ptrs. The parent's list is not
// touched, so an object must be unlinked before it is deleted, as Destroy does.
Object::~Object() {
  for (const Object* each : below) delete each;
}

Object& Object::Create(std::string name, Object* parent) {
  auto* object = new Object(std::move(name));
  object->Link(parent ? *parent : Scene::Root());
  // A new object has activeAbove false; this takes the real value from the parent it was just
  // linked to.
  object->Refresh();
  return *object;
}

void Object::Destroy() {
  // Setting `dying` first turns a repeated call from a handler into a no-op, and SetActive then
  // refuses to switch the object on again.
  if (destroyed() || std::exchange(dying, true)) return;
  // Disabling comes before the OnDestroy calls, while the whole tree is still linked and unmarked.
  SetActive(false);
  std::vector<Object*> tree = Descendants();
  tree.insert(tree.begin(), this);
  for (Object* each : tree) {
    // Counted by index because OnDestroy may add a component, which can move the vector's storage.
    // The components themselves stay where they are on the heap.
    for (std::size_t i = 0; i < each->parts.size(); ++i) {
      Component& component = *each->parts[i];
      // Only a component that has woken gets OnDestroy, and clearing the flag first means it gets
      // it once, even if a handler destroys part of this tree on its own.
      if (std::exchange(component.awake, false)) component.Deliver(&Component::OnDestroy);
    }
  }
  if (destroyed()) return;  // a handler destroyed an ancestor, which frees this object too
  MarkTreeDestroyed();
  Unlink();
  Scene::FreeLater(*this);
}

// Only the top of a destroyed tree is unlinked and handed to FreeLater, so everything below has to
// be marked here to count as destroyed before its memory goes.
void Object::MarkTreeDestroyed() {
  MarkDestroyed();
  for (const auto& component : parts) component->MarkDestroyed();
  for (Object* each : below) each->MarkTreeDestroyed();
}

// The nameless root is left out because parent() is null just below it: "Row" under the top object
// "List" gives "List/Row".
std::string Object::Path() const { return parent() ? fmt::format("{}/{}", above->Path(), ownName) : ownName; }

void Object::SetActive(bool value) {
  if (active == value || (value && dying)) return;
  active = value;
  // Below an inactive ancestor the object is inactive in the scene either way, so there is nobody
  // to tell; the flag counts once the ancestor's own Refresh comes by.
  if (activeAbove) Refresh();
}

// All flags in the tree are settled before the first Sync, so handlers see the final state. A
// handler may cause another Refresh: if this one holds entries 0 to 2, the inner one works from 3
// on and cuts the list back to 3. Indexes are used because that growth can move the storage.
void Object::Refresh() {
  const std::size_t first = affected.size();
  CollectActivity(affected);
  const std::size_t end = affected.size();
  for (std::size_t i = first; i < end; ++i) affected[i]->Sync();
  affected.resize(first);
}

// Lists a parent's components before its children's. An inactive child gets its new activeAbove
// but is not entered, since nothing beneath it changes; its own SetActive brings the rest up to
// date later.
void Object::CollectActivity(std::vector<Component*>& list) {
  if (above) activeAbove = above->activeInScene();
  for (const auto& component : parts) list.push_back(component.get());
  for (Object* each : below) {
    each->activeAbove = activeInScene();
    if (each->active) each->CollectActivity(list);
  }
}

// The owner is set before OnCreate so that the handler can reach its object. OnCreate comes even
// on an inactive object; Sync then settles whether the component wakes.
Component& Object::Attach(std::unique_ptr<Component> component) {
  Component& added = *parts.emplace_back(std::move(component));
  added.owner = this;
  added.Deliver(&Component::OnCreate);
  added.Sync();
  return added;
}

// Leaves activeAbove as it was: the caller must compare or refresh it. The rectangle is worked out
// again because it depends on the new parent's.
void Object::Link(Object& newParent) {
  above = &newParent;
  Moved();
  above->below.push_back(this);
  ApplyRect();
}

void Object::Unlink() {
  if (above) std::erase(above->below, this);
  above = nullptr;
  Moved();
}

void Object::SetParent(Object* value, bool keepWorldPlace) {
  Object& target = value ? *value : Scene::Root();
  if (destroyed() || &target == above) return;
  // Joining a destroyed parent means sharing its fate.
  if (target.destroyed()) return Destroy();
  // A loop in the tree would make every walk up through `above` endless.
  if (target.IsWithin(*this)) throw std::logic_error(fmt::format("{} cannot be put below itself", Path()));

  // World values have to be read while the old parent is still linked.
  const Vec3 oldPosition = position();
  const Vec2 oldScale = worldScale(), oldSize = extent, parentScale = target.worldScale();
  const float oldRotation = rotation();
  Unlink();
  Link(target);
  if (keepWorldPlace) {
    // Link has just fitted the rectangle to the new parent. The size is restored before the
    // position because SetSize works the position out again.
    if (anchored) SetSize(oldSize);
    SetPosition(oldPosition);
    SetRotation(oldRotation);
    // A world scale of 2 below a parent of scale 4 becomes a local 0.5. If either axis of the
    // parent is zero there is no such number, and the local scale stays.
    if (parentScale.x != 0 && parentScale.y != 0)
      SetLocalScale({oldScale.x / parentScale.x, oldScale.y / parentScale.y});
  }
  // activeAbove still holds the value from the old parent, so a move between two active parents
  // tells no component anything.
  if (activeAbove != target.activeInScene()) Refresh();
}

int Object::siblingIndex() const {
  if (!above) return 0;
  return static_cast<int>(std::find(above->below.begin(), above->below.end(), this) - above->below.begin());
}

void Object::SetSiblingIndex(int index) {
  if (!above) return;
  auto& siblings = above->below;
  std::erase(siblings, this);
  // The bound is the size after the removal: with three children, index 3 becomes 2, the last
  // place. SetAsLastSibling relies on this.
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

bool Object::IsWithin(const Object& ancestor) const {
  return this == &ancestor || (above && above->IsWithin(ancestor));
}

std::vector<Object*> Object::Descendants() const {
  std::vector<Object*> all = below;
  // The list is its own queue: each entry appends its children behind all those of its level.
  // Children A and B, with C below A, give A, B, C.
  for (std::size_t i = 0; i < all.size(); ++i) all.insert(all.end(), all[i]->below.begin(), all[i]->below.end());
  return all;
}

Object* Object::Find(std::string_view path) const {
  for (Object* each : below)  // the usual case needs no list
    if (PathEndsWith(*each, path)) return each;
  for (Object* each : Descendants())
    if (PathEndsWith(*each, path)) return each;
  return nullptr;
}

bool Object::SendMessage(std::string_view message, const std::string& text) {
  bool handled = false;
  // `|=` does not stop early, so every component hears the message even after one has handled it.
  for (std::size_t i = 0; i < parts.size(); ++i) handled |= Dispatch(*parts[i], message, &text);
  return handled;
}

bool Object::SendMessageUp(std::string_view message, const std::string& text) {
  // The climb stops at the first object where any component handled the message, but all of that
  // object's components have heard it.
  return SendMessage(message, text) || (above && above->SendMessageUp(message, text));
}

bool Object::HandlesMessage(std::string_view message) const {
  return std::any_of(parts.begin(), parts.end(), [&](const auto& each) { return Dispatch(*each, message, nullptr); });
}

void Object::ThrowMissing(const std::type_info& type) const {
  throw std::logic_error(fmt::format("{} has no {}", Path(), ClassName(type)));
}

}  // namespace engine
