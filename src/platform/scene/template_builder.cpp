/*
 * Makes objects and components from resolved template nodes, using a registry of component classes
 * by name. Build first creates the whole tree and queues each component with its unread fields,
 * then reads those fields, and only then delivers OnCreate. A field may therefore name an object
 * that comes later in the tree, and OnCreate finds the fields of the whole tree already read.
 * ObjectSource turns the names in the fields into objects or components.
 */
#include "platform/scene/template_builder.h"

#include <fmt/core.h>

#include <map>

#include "platform/scene/scene.h"

namespace engine {
namespace {

struct ComponentClass {
  std::unique_ptr<Component> (*make)();
  std::unique_ptr<Component> sample;
};

// Made on first use, so a class may register during static initialization, whatever the order of
// the source files.
std::map<std::string, ComponentClass>& Classes() {
  static auto& classes = *new std::map<std::string, ComponentClass>;
  return classes;
}

Tracked* OwnTarget(Object& object, Source::Accepts accepts) {
  if (accepts(&object)) return &object;
  for (const auto& component : object.components())
    if (accepts(component.get())) return component.get();
  return nullptr;
}

/// The object, its own component, or else the nearest one below it, so that a name may stand on a widget's root.
Tracked* TargetAtOrBelow(Object& object, Source::Accepts accepts) {
  if (Tracked* own = OwnTarget(object, accepts)) return own;
  for (Object* each : object.Descendants())
    if (Tracked* target = OwnTarget(*each, accepts)) return target;
  return nullptr;
}

/// Reads one object's fields, and finds the objects that they name.
class ObjectSource : public Source {
 public:
  ObjectSource(const TemplateNode& node, Object& object)
      : Source(fmt::format("{}: {}", node.file, node.name)), object(object) {}

  Tracked* FindTarget(std::string_view path, Accepts accepts, bool belowOnly) override {
    if (path == ".") return OwnTarget(object, accepts);
    if (path == "..") return object.parent() ? OwnTarget(*object.parent(), accepts) : nullptr;
    // The search widens one ancestor at a time, so the closest match wins: a button in Row that
    // names "label" gets the label below Row before one elsewhere. A match by name without an
    // acceptable target is passed over.
    for (Object* scope = &object; scope; scope = belowOnly ? nullptr : scope->parent()) {
      std::vector<Object*> candidates = scope->Descendants();
      if (!belowOnly) candidates.push_back(scope);
      for (Object* candidate : candidates) {
        if (!PathEndsWith(*candidate, path)) continue;
        if (Tracked* target = TargetAtOrBelow(*candidate, accepts)) return target;
      }
    }
    return nullptr;
  }

  std::vector<Tracked*> FindChildTargets(std::string_view path, Accepts accepts) override {
    auto* parent = static_cast<Object*>(detail::ReadTarget(path, *this, detail::Binding<Ref<Object>>::Accepts));
    std::vector<Tracked*> targets;
    // Children without an acceptable target are left out, so positions in the result need not
    // match those of the children.
    for (Object* child : parent->children())
      if (Tracked* target = TargetAtOrBelow(*child, accepts)) targets.push_back(target);
    return targets;
  }

 private:
  Object& object;
};

/// Adds the field that every component has.
struct ComponentFields {
  Component& component;

  void Describe(Fields& fields) {
    // Starts from the present state, which is handed back unchanged if the field is not given.
    bool enabled = component.enabled();
    fields("enabled", enabled);
    component.SetEnabled(enabled);
    component.Describe(fields);
  }
};

}  // namespace

void detail::RegisterComponent(const std::type_info& type, std::unique_ptr<Component> (*make)()) {
  const std::string name = ClassName(type);
  // On a duplicate name the class registered first stays.
  if (!Classes().try_emplace(name, ComponentClass{make, nullptr}).second)
    ReportContentError(fmt::format("two components are called {}", name));
}

Object& TemplateBuilder::Build(const TemplateNode& node, Object& parent) {
  Object& root = BuildTree(node, parent);
  // The root is switched off before any field is read, and its authored state is kept for
  // wasAuthoredActive until the next Build overwrites it.
  rootActive = std::exchange(root.active, false);
  root.Refresh();
  for (const Unread& entry : unread) ReadFields(entry);
  for (const Unread& entry : unread) entry.component->Deliver(&Component::OnCreate);
  unread.clear();
  return root;
}

Object& TemplateBuilder::BuildTree(const TemplateNode& node, Object& parent) {
  Object& object = *new Object(node.name);
  // Only the address is kept, so the node must outlive the object for OriginOf to be usable.
  object.origin = &node;
  ObjectSource source(node, object);
  Fields fields(node.properties, source);
  fields("active", object.active)("tag", object.ownTag)("position", object.local)("rotation", object.angle);
  fields("scale", object.stretch)("rect", object.anchored);
  object.Link(parent);

  for (const Json::Member& member : node.components.members()) {
    const auto known = Classes().find(member.key);
    if (known == Classes().end()) {
      source.Fail(fmt::format("unknown component \"{}\"", member.key));
      continue;
    }
    Component* component = object.parts.emplace_back(known->second.make()).get();
    component->owner = &object;
    // Queued parent before child, which is also the order of reading fields and of OnCreate. The
    // pointers go into the node, so it must not change during Build.
    unread.push_back({component, &node, &member});
  }
  for (const TemplateNode& child : node.children) BuildTree(child, object);
  return object;
}

void TemplateBuilder::ReadFields(const Unread& entry) const {
  ObjectSource source(*entry.node, entry.component->object());
  ComponentFields fields{*entry.component};
  detail::Enter(source, entry.fields->key, entry.fields->value, fields);
}

Object& TemplateBuilder::Shelf() {
  static auto& shelf = *new Object("");
  return shelf;
}

Component* TemplateBuilder::Sample(const std::string& className) {
  const auto known = Classes().find(className);
  if (known == Classes().end()) return nullptr;
  // Made once on demand; the registry keeps ownership, so callers must not delete it.
  if (!known->second.sample) known->second.sample = known->second.make();
  return known->second.sample.get();
}

}  // namespace engine
