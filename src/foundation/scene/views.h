#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/core/log.h"
#include "platform/scene/prefab.h"

// What popups and screens, the two kinds of view, have in common.

namespace GamePlugins {

/// Views in the order they were shown. One that is destroyed leaves by itself.
template <class View>
class ViewStack {
 public:
  bool empty() const { return !Top(); }
  bool Contains(const View* view) const { return std::ranges::count(views, view, &engine::Ref<View>::get) > 0; }

  /// None when it is empty.
  View* Top() const {
    for (auto view = views.rbegin(); view != views.rend(); ++view) {
      if (*view) return *view;
    }
    return nullptr;
  }

  /// From the bottom to the top.
  std::vector<View*> Items() const {
    std::vector<View*> items;
    for (View* view : views) {
      if (view) items.push_back(view);
    }
    return items;
  }

  /// Moves a view to the top, or adds it there.
  void Push(View* view) {
    Remove(view);
    views.emplace_back(view);
  }

  View* Pop() {
    View* top = Top();
    Remove(top);
    return top;
  }

  void Remove(const View* view) {
    std::erase_if(views, [view](const engine::Ref<View>& entry) { return !entry || entry.get() == view; });
  }

 private:
  std::vector<engine::Ref<View>> views;
};

/// Instantiates a template at the top of the scene, names the copy "[name]" and returns its component.
template <class T>
T& LoadResource(const std::string& name) {
  engine::Object& copy = engine::Prefab::Load(name).Instantiate();
  copy.SetName("[" + name + "]");
  return copy.Require<T>();
}

/// The child of `parent`, active or not, that is a T.
template <class T>
T* FindView(const engine::Object& parent) {
  for (const engine::Object* child : parent.children()) {
    if (T* view = child->Get<T>()) return view;
  }
  return nullptr;
}

/// The template whose root is a T; empty when there is none. One named after the class is tried first, which spares
/// reading the others and keeps a derived class from standing in for its base.
template <class T>
engine::Prefab FindTemplate(std::span<const engine::Prefab> prefabs) {
  const std::string fileName = "/" + engine::ClassName(typeid(T));
  for (const bool anyName : {false, true}) {
    for (const engine::Prefab& prefab : prefabs) {
      if ((anyName || prefab.path().ends_with(fileName)) && !prefab.IsAbstract() && prefab.Has<T>()) return prefab;
    }
  }
  return {};
}

/// Makes a T from its template. Logs an error and gives none when it has no template.
template <class T>
T* InstantiateView(std::span<const engine::Prefab> prefabs, engine::Object& parent) {
  if (const engine::Prefab prefab = FindTemplate<T>(prefabs)) return &prefab.Instantiate<T>(&parent);
  engine::LogError("vormsdk: there is no template for {}", engine::ClassName(typeid(T)));
  return nullptr;
}

}  // namespace GamePlugins
