#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/name.h"

namespace engine {

/// A bone's place in its parent's space, in picture units and degrees.
struct BonePose {
  Vec2 position;
  float angle = 0;
  Vec2 scale{1, 1};

  Affine Matrix() const { return Affine::From(position, angle, scale); }
};

constexpr BonePose Between(const BonePose& from, const BonePose& to, float t) {
  return {Mix(from.position, to.position, t), Mix(from.angle, to.angle, t), Mix(from.scale, to.scale, t)};
}

/// The same direction as `degrees`, within half a turn of `reference`.
inline float AngleNear(float degrees, float reference) {
  return degrees - 360 * std::rint((degrees - reference) / 360);
}

/// What a clip does to a slot. Without an attachment's name the slot shows its own.
struct SlotPose {
  float alpha = 1;
  Name attachment;

  bool operator==(const SlotPose&) const = default;
};

/// Every bone and slot of one skeleton.
struct SkeletonPose {
  std::vector<BonePose> bones;
  std::vector<SlotPose> slots;
};

/// A moment of a clip that the game hears of: a blow that lands, a footstep.
struct SkeletonEvent {
  float time = 0;
  Name name;
  std::string text;
  float number = 0;
};

/// One animation, sampled at even steps when its file is read so that playing it is only a blend of two frames.
struct SkeletonClip {
  /// A bone that the clip moves.
  struct Timeline {
    int bone = 0;
    Name boneName;
  };

  Name name;
  float duration = 0;
  /// How long the change from the previous pose takes when the clip starts.
  float fade = 0;
  /// In order of time.
  std::vector<SkeletonEvent> events;
  std::vector<Timeline> timelines;
  std::vector<int> slots;
  /// At least two: the first is at time 0 and the last at `duration`.
  int frameCount = 0;
  /// Frame after frame, one entry for each of `timelines` and of `slots`.
  std::vector<BonePose> boneFrames;
  std::vector<SlotPose> slotFrames;
  /// The bones of `timelines`, one bit each for the first `kMarkedBones`, so that a clip laid over another can spare
  /// the one below the bones that it covers. Set by `MarkMovedBones`; without it nothing is spared.
  std::uint64_t movedBones = 0;

  static constexpr int kMarkedBones = 64;
  static bool IsMarked(std::uint64_t bones, int bone) { return bone < kMarkedBones && (bones >> bone & 1) != 0; }

  /// Overwrites the bones and slots that it moves, apart from the bones marked in `spared`. The time is clamped.
  void Apply(float time, SkeletonPose& pose, std::uint64_t spared = 0) const;
  void MarkMovedBones();
  /// A clip of the same length that moves only the chosen bones, and has no events.
  SkeletonClip WithBones(Name newName, const std::function<bool(const std::string& boneName)>& keep) const;
};

}  // namespace engine
