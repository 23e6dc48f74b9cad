#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"

namespace engine {

struct LoadedTemplate;

/// A template: a tree of objects described in a content file (docs/content.md). A cheap handle; empty by default.
class Prefab {
 public:
  Prefab() = default;
  /// Throws ContentError when there is no such file. The file is read when first needed, and once.
  static Prefab Load(std::string_view path);
  /// Empty when there is no such file.
  static Prefab Find(std::string_view path);
  /// Every template in a folder and below it, sorted by path, but for the abstract ones.
  static std::vector<Prefab> LoadAll(std::string_view folder);
  /// A template given as text, for tests.
  static Prefab Parse(std::string_view json);

  explicit operator bool() const { return loaded != nullptr; }
  bool operator==(const Prefab&) const = default;
  const std::string& path() const;
  /// The root's name: the file's, unless the template gives one.
  const std::string& name() const;
  /// Only meant to be extended or used by other templates.
  bool IsAbstract() const;

  /// Whether the root has a component of that class, without building anything.
  template <class T>
  bool Has() const {
    return HasComponent([](Tracked* sample) { return dynamic_cast<T*>(sample) != nullptr; });
  }
  /// A copy outside the scene that never wakes, for reading authored values. Built once.
  Object& Prototype() const;
  template <class T>
  T* Get() const {
    return Prototype().Get<T>();
  }

  /// Builds a copy as the last child of `parent`, or at the top of the scene. If it is active, it is awake on return.
  Object& Instantiate(Object* parent = nullptr) const;
  /// The same, but the copy stays asleep until it is activated.
  Object& InstantiateInactive(Object* parent = nullptr) const;
  /// Returns the root's component of that class; throws when there is none.
  template <class T>
  T& Instantiate(Object* parent = nullptr) const {
    return Instantiate(parent).Require<T>();
  }

 private:
  explicit Prefab(LoadedTemplate* loaded) : loaded(loaded) {}
  const TemplateNode& Root() const;
  bool HasComponent(Source::Accepts accepts) const;

  LoadedTemplate* loaded = nullptr;
};

/// Builds a new, active copy of an object as its template describes it (not as code has changed it since): the way to
/// make list rows from a hidden one.
Object& Clone(const Object& original, Object* parent);
template <std::derived_from<Component> T>
T& Clone(const T& original, Object* parent) {
  return Clone(original.object(), parent).template Require<T>();
}

}  // namespace engine
