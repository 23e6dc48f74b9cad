#pragma once

#include "foundation/sdk.h"
#include "platform/core/log.h"
#include "platform/scene/scene.h"

namespace vormeg::sdk {

/// The base of managers that live in the scene: `class EnergyManager : public sdk::Singleton<EnergyManager>`. The one
/// that wakes last is the instance. Overrides of OnWake and OnDestroy call these.
template <class T>
class Singleton : public engine::Component {
 public:
  /// Logs an error and gives none when the scene has no active one.
  static engine::Ref<T> Instance() {
    if (!instance) instance = engine::Scene::Find<T>();
    if (!instance) engine::LogError("Instance doesn't exist: {}", engine::ClassName(typeid(T)));
    return instance;
  }

  void OnWake() override { instance = static_cast<T*>(this); }
  void OnDestroy() override { instance = nullptr; }

 private:
  static inline engine::Ref<T> instance;
};

/// The base of services of which the first to wake is the instance; later ones stay inert.
template <class T>
class FirstInstance : public engine::Component {
 public:
  /// None while the scene has none.
  static engine::Ref<T> Instance() { return instance; }

  void OnWake() override {
    if (!instance) instance = static_cast<T*>(this);
  }

 private:
  static inline engine::Ref<T> instance;
};

}  // namespace vormeg::sdk
