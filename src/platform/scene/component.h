#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "platform/core/event.h"
#include "platform/core/fields.h"
#include "platform/core/ref.h"
#include "platform/scene/object.h"
#include "platform/scene/routine.h"
#include "platform/scene/time.h"

namespace engine {

/// Lists the methods that content and outside services may call by name (a button's "onClick", a clip's event):
///
///     void Listen(engine::Messages& messages) override { messages("Close", [this] { Close(); }); }
///
/// A handler takes nothing, or the message's text as a `const std::string&`.
class Messages {
 public:
  /// Without a text, handlers are only looked for.
  Messages(std::string_view name, const std::string* text) : name(name), text(text) {}

  template <class F>
  Messages& operator()(std::string_view handled, F handler) {
    if (found || handled != name) return *this;
    found = true;
    if (!text) return *this;
    if constexpr (std::is_invocable_v<F>) {
      handler();
    } else {
      handler(*text);
    }
    return *this;
  }
  bool wasHandled() const { return found; }

 private:
  std::string_view name;
  const std::string* text;
  bool found = false;
};

/// One behaviour of an object. Override the steps you need; the rest cost nothing.
class Component : public Tracked {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  /// Not available in the constructor.
  Object& object() const { return *owner; }

  /// A disabled component stops stepping; its delayed calls and routines go on.
  bool enabled() const { return isEnabled; }
  void SetEnabled(bool value);
  /// Enabled, on an object that is active in the scene.
  bool isLive() const { return live; }

  /// Runs `action` after a delay. The call survives deactivation and ends with the object.
  void CallLater(std::string_view name, float seconds, Action action, Clock clock = Clock::kScaled);
  void CallRepeating(std::string_view name, float delay, float interval, Action action, Clock clock = Clock::kScaled);
  void CancelCall(std::string_view name);
  void CancelCalls() { CancelCall({}); }
  bool IsCallPending(std::string_view name) const;

  /// Runs the routine's first step at once. It ends when the object is deactivated; on an inactive one it never starts.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutines();

  /// Logs an exception under this component's class and object.
  void LogFailure(const std::exception& error) const;

  /// The fields that templates may set. A derived class calls its base's first.
  virtual void Describe(Fields&) {}
  /// The messages it answers; of two handlers for one name, the one listed first runs.
  virtual void Listen(Messages&) {}

  /// Once, when the whole template's fields are read: before any wake, and also on an inactive object.
  virtual void OnCreate() {}
  /// Once, when the object is first active, also for a disabled component. Parents wake before their children.
  virtual void OnWake() {}
  virtual void OnEnable() {}
  /// Once, before the first step.
  virtual void OnStart() {}
  virtual void OnPhysicsStep() {}
  virtual void OnFrame() {}
  /// After delayed calls and routines: where animation advances.
  virtual void OnAnimate() {}
  virtual void OnLateFrame() {}
  virtual void OnDisable() {}
  /// Only for a component that has woken.
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  /// Its own object's rectangle has changed size.
  virtual void OnResize() {}

 private:
  friend class Object;
  friend class Scene;
  friend class TemplateBuilder;
  template <class T>
  friend std::unique_ptr<Component> MakeComponent();

  enum Step { kPhysicsStep, kFrame, kAnimate, kLateFrame, kStepCount };
  static constexpr int kUnlisted = -1;

  /// Delivers wake, enable or disable, if the flags now call for it.
  void Sync();
  void Deliver(void (Component::*step)());

  Object* owner = nullptr;
  std::array<bool, kStepCount> hasStep{};
  std::array<int, kStepCount> stepIndex{kUnlisted, kUnlisted, kUnlisted, kUnlisted};
  bool isEnabled = true, awake = false, started = false, live = false, hasRoutines = false;
};

/// Makes a component and notes which steps its class overrides, so that the frame skips the others.
template <class T>
std::unique_ptr<Component> MakeComponent() {
  using Inherited = void (Component::*)();
  std::unique_ptr<Component> component = std::make_unique<T>();
  component->hasStep = {!requires {requires std::same_as<decltype(&T::OnPhysicsStep), Inherited>;
}
, !requires { requires std::same_as<decltype(&T::OnFrame), Inherited>; }, !requires {
  requires std::same_as<decltype(&T::OnAnimate), Inherited>;
}, !requires { requires std::same_as<decltype(&T::OnLateFrame), Inherited>; }
};  // namespace engine
return component;
}

/// What `dynamic_cast<T*>` gives, for code that asks it of many components each frame: the answer is kept for each
/// class, since the cast's own search compares class names. No class derives from Component virtually, so a class's
/// T lies at the same offset in every one of its objects. An answer, once kept, stays: classes that shared a place
/// would otherwise take turns at it, and cast anew each time.
template <class T, class C>
T* CachedCast(C* component) {
  static_assert(std::is_base_of_v<Component, std::remove_const_t<C>>);
  struct Answer {
    const std::type_info* type = nullptr;
    std::ptrdiff_t offset = 0;
    bool matches = false;
  };
  constexpr std::size_t kAnswers = 128, kMostKept = kAnswers * 3 / 4;
  thread_local std::array<Answer, kAnswers> answers;
  thread_local std::size_t kept = 0;
  if (!component) return nullptr;
  const std::type_info& type = typeid(*component);
  // Open addressing: the table is never full, so the search ends at the class's answer or at an empty place.
  std::size_t at = static_cast<std::size_t>(reinterpret_cast<std::uintptr_t>(&type) * 0x9e3779b97f4a7c15ull >> 57);
  while (answers[at].type && answers[at].type != &type) at = (at + 1) % kAnswers;
  Answer answer = answers[at];
  if (!answer.type) {
    T* found = dynamic_cast<T*>(component);
    answer = {&type, found ? reinterpret_cast<const char*>(found) - reinterpret_cast<const char*>(component) : 0,
              found != nullptr};
    if (kept < kMostKept) {
      answers[at] = answer;
      ++kept;
    }
  }
  if (!answer.matches) return nullptr;
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-const-cast): the offset of T within the same object
  return reinterpret_cast<T*>(const_cast<char*>(reinterpret_cast<const char*>(component)) + answer.offset);
}

/// A class's name without its namespaces.
std::string ClassName(const std::type_info& type);

namespace detail {
void RegisterComponent(const std::type_info& type, std::unique_ptr<Component> (*make)());
}

/// Lets templates name these classes. In the class's .cpp: `const bool kRegistered = engine::Register<Toast>();`
template <class... T>
bool Register() {
  (detail::RegisterComponent(typeid(T), MakeComponent<T>), ...);
  return true;
}

template <class T>
T* Object::Get() const {
  for (const auto& component : parts)
    if (auto* match = dynamic_cast<T*>(component.get())) return match;
  return nullptr;
}

template <class T>
T& Object::Add() {
  return static_cast<T&>(Attach(MakeComponent<T>()));
}

}  // namespace engine
