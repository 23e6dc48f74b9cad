#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/component.h"

namespace engine {

/// The points of a frame at which the engine's other systems work, in order. The components' steps lie between them.
enum class Stage {
  kInput,     // this frame's touches and keys become visible
  kUiEvents,  // presses, drags and clicks are delivered
  // For every physics step that is due: OnPhysicsStep, then
  kPhysicsSolve,
  kPhysicsStepEnd,
  // Once:
  kAfterPhysics,
  // OnFrame, then
  kReplies,  // finished web requests call back
  // Delayed calls and routines, then
  kTweens,
  // OnAnimate, then
  kAnimationEvents,
  // OnLateFrame, then
  kLayout,
  kAudio,
  // Destroyed objects are freed, then
  kSave,
  kFrameEnd,
};

/// The one tree of objects, and the frame that runs it.
class Scene {
 public:
  /// Runs 1/60 s of logic. Drawing is separate.
  static void RunFrame();
  /// Runs the frames of that many real seconds.
  static void RunFor(float seconds);
  /// Adds a system's work to every frame: `const bool kHooked = Scene::AtStage(Stage::kTweens, AdvanceTweens);`
  static bool AtStage(Stage stage, void (*work)());

  /// Its children are the objects without a parent.
  static Object& Root();
  /// The first component of that class on an active object. These searches walk the whole scene.
  template <class T>
  static T* Find(bool includeInactive = false) {
    return Root().GetInChildren<T>(includeInactive);
  }
  template <class T>
  static std::vector<T*> FindAll(bool includeInactive = false) {
    return Root().GetAllInChildren<T>(includeInactive);
  }
  /// The active object with that name or path ending, nearest the top.
  static Object* FindObject(std::string_view path);
  /// The active objects with that tag.
  static std::vector<Object*> FindAllWithTag(std::string_view tag);
  static Object* FindWithTag(std::string_view tag);
  /// Sends a message to the active object of that name; false when nothing handled it.
  static bool SendMessage(std::string_view objectName, std::string_view message, const std::string& text = {});

  static void SetApplicationPaused(bool paused);
  /// Tells the components that the application quits, destroys every object and runs the last save.
  static void Shutdown();
  /// Destroys and frees every object at once, with no quit, and starts the clocks and every system that registered
  /// with WhenCleared afresh: the process then runs as if it had just started. Tests run one after another this way.
  static void Clear();
  /// Adds how a system that keeps state beside the scene starts afresh on Clear, in the order of registering:
  /// `const bool kCleared = Scene::WhenCleared(Forget);`
  static bool WhenCleared(void (*reset)());

 private:
  friend class Component;
  friend class Object;

  static void UpdateStepLists(Component& component);
  static void FreeLater(Object& object);
  static void StartPending();
  static void RunStep(int step, void (Component::*method)());
  static void FreeDestroyed();
  static std::vector<Ref<Component>> AwakeComponents();
};

/// Whether the object's name, with its ancestors' before it, ends with `path` ("label", "Row/label").
bool PathEndsWith(const Object& object, std::string_view path);

}  // namespace engine
