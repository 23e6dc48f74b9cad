#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "platform/scene/component.h"
#include "platform/tween/clip.h"

namespace engine {

/// What Animation and Animator share: plays one clip at a time on its object, and sends the clip's events as messages
/// to the nearest object, from its own up, that handles them.
class ClipPlayer : public Component {
 public:
  float speed = 1;
  /// Unless it is set: real time on a screen canvas, scaled time in the world.
  std::optional<Clock> clock;

  /// False once a clip that does not loop has reached its end, where it stays.
  bool IsPlaying() const { return playing; }
  const Clip& clip() const { return current; }
  /// Leaves everything as it is now.
  void Stop() { playing = false; }

  void Describe(Fields& fields) override;

 protected:
  /// Shows the pose at `fraction` of the clip at once.
  void Begin(const Clip& clip, float fraction);
  void Advance();
  /// Reports the objects that a clip names and this one lacks.
  void CheckTargets(const Clip& clip, Fields& fields) const;

 private:
  void Pose();
  void Shift(Object& target, Vec2 offset, bool fromRest);
  void QueueEvents(float from, float to);

  Clip current;
  std::vector<Ref<Object>> targets;
  /// What "offset" tracks have added to each object's position so far.
  std::vector<std::pair<Ref<Object>, Vec2>> offsets;
  float time = 0;
  bool playing = false, atFirstFrame = false;
};

}  // namespace engine
