#pragma once

#include "foundation/scene/views.h"
#include "foundation/screens/base_screen.h"

namespace GamePlugins {

/// Makes screens from their templates and keeps their stack. It shows its default screen when it wakes.
class ScreenManager : public engine::Component {
 public:
  /// Made from "Screen/ScreenManager" on first use.
  static engine::Ref<ScreenManager> Instance();
  /// None until then.
  static engine::Ref<ScreenManager> CheckInstance();

  /// The screen in front, or none.
  BaseScreen* currentScreen() const { return current; }

  /// The first popup has opened, and the last one is gone.
  void showPopup();
  void hidePopup();

  template <class T>
  bool CheckCurrentScreen() const {
    return IsOfType<T>(current);
  }

  /// The screen of that class that exists already, or none.
  template <class T>
  T* CheckExistScreen() const {
    return FindView<T>(*parent);
  }

  /// A new screen of that class. None, with an error logged, when it has no template.
  template <class T>
  T* CheckInstanceScreenPrefabs() {
    return InstantiateView<T>(prefabs, *parent);
  }

  template <class T>
  static T* CreateNewInstance() {
    return Instance()->CheckInstanceScreenPrefabs<T>();
  }

  /// Whether that class has a template.
  template <class T>
  bool Contains() const {
    return static_cast<bool>(FindTemplate<T>(prefabs));
  }

  /// Whether the top of the stack is of exactly that class.
  bool CheckStack(const std::type_info& type) const;

  template <class T>
  static bool IsOfType(const BaseScreen* value) {
    return dynamic_cast<const T*>(value) != nullptr;
  }

  void Describe(engine::Fields& fields) override;
  void OnWake() override;

 private:
  friend class BaseScreen;

  void KeepOneScreenActive();

  engine::Ref<engine::Object> parent;
  engine::Prefab defaultScreen;
  std::vector<engine::Prefab> prefabs;
  engine::Ref<BaseScreen> current;
  ViewStack<BaseScreen> screenStacks;
};

/// A screen that is reached by its class. `SingletonScreen<T>::Instance()` also serves for screens that derive from
/// BaseScreen directly.
template <class T>
class SingletonScreen : public BaseScreen {
 public:
  /// Made from its template when there is none.
  static engine::Ref<T> Instance() {
    if (!instance) instance = ScreenManager::Instance()->CheckExistScreen<T>();
    if (!instance) instance = ScreenManager::CreateNewInstance<T>();
    return instance;
  }

  /// None until Instance has been asked for.
  static engine::Ref<T> CheckInstance() { return instance; }

 private:
  static inline engine::Ref<T> instance;
};

}  // namespace GamePlugins
