/*
 * Builds screens from JSON and plays touches on them for the interface tests. Every gesture is
 * made of single events, and each event runs frames until it is taken, so code after a call sees
 * its effect.
 */
#pragma once

#include <string>

#include "platform/input/input.h"
#include "platform/scene/prefab.h"
#include "platform/scene/scene.h"

namespace engine::touching {

/// A screen canvas with these children, after its first frame.
inline Object& Screen(const std::string& children, const std::string& components = R"("Canvas": {})") {
  Object& root =
      Prefab::Parse("{\"components\": {" + components + "}, \"children\": [" + children + "]}").Instantiate();
  Scene::RunFrame();
  return root;
}

template <class T>
T& Named(const Object& root, std::string_view name) {
  return root.Find(name)->Require<T>();
}

/// Runs frames until the event has been seen.
inline void Send(InputEvent event) {
  Input::Inject(std::move(event));
  // At least one frame runs, even if the queue is already empty.
  do Scene::RunFrame();
  while (Input::HasPending());
}

inline void Down(Vec2 point, int id = 0) { Send(TouchEvent{TouchEvent::Kind::kDown, id, point}); }
inline void MoveTo(Vec2 point, int id = 0) { Send(TouchEvent{TouchEvent::Kind::kMove, id, point}); }
inline void Up(Vec2 point, int id = 0) { Send(TouchEvent{TouchEvent::Kind::kUp, id, point}); }

inline void Tap(Vec2 point) {
  Down(point);
  Up(point);
}
inline void Tap(const Object& root, std::string_view name) { Tap(root.Find(name)->WorldBox().centre()); }

inline void Drag(Vec2 from, Vec2 to, int frames = 5) {
  Down(from);
  // Moves in equal steps, for 100 units in five frames 20 each; the last one reaches the end, so
  // the finger lifts without a further jump.
  for (int i = 1; i <= frames; ++i) MoveTo(Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
  Up(to);
}

}  // namespace engine::touching
