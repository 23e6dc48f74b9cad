#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/skeleton/skeleton_clip.h"

namespace engine {

/// One playing of a clip on a track.
struct TrackEntry {
  TrackEntry(const SkeletonClip& clip, bool loop)
      : clip(&clip), loop(loop), clipName(clip.name), clipDuration(clip.duration) {}

  /// Stays the same for the entry's life.
  const SkeletonClip* clip;
  bool loop = false;
  /// Multiplies the skeleton's speed; 0 holds the pose.
  float timeScale = 1;
  /// How long it has played; it goes on growing after the end. Setting it skips the events in between.
  float trackTime = 0;

  Name name() const { return clipName; }
  /// The time within the clip: it wraps for a loop and otherwise stops at the end.
  float AnimationTime() const { return loop ? std::fmod(trackTime, clipDuration) : std::min(trackTime, clipDuration); }
  float AnimationEnd() const { return clipDuration; }

 private:
  // The clip's, kept here: the game asks about what its figures play far more often than it changes it.
  Name clipName;
  float clipDuration;
};

/// What a skeleton plays. A higher track overrides the bones that its clip moves. Whenever a track changes, the bones
/// concerned blend from where they were, so any clip can interrupt any other, a cross-fade included.
///
/// A pointer to an entry holds until its track is changed or advanced.
class SkeletonTracks {
 public:
  static constexpr int kTrackCount = 3;

  /// An event whose time was passed, with its entry as it was then.
  struct Fired {
    TrackEntry entry;
    const SkeletonEvent* event;
  };

  /// Starts afresh for a skeleton with that setup pose, which must outlive it.
  void Reset(const SkeletonPose& setupPose);

  TrackEntry* Current(int track) { return lanes.at(track).current ? &*lanes[track].current : nullptr; }
  const TrackEntry* Current(int track) const { return lanes.at(track).current ? &*lanes[track].current : nullptr; }
  TrackEntry* Next(int track) { return lanes.at(track).queue.empty() ? nullptr : &lanes[track].queue.front(); }

  TrackEntry& Play(int track, const SkeletonClip& clip, bool loop);
  TrackEntry& Queue(int track, const SkeletonClip& clip, bool loop);
  void Clear(int track, float fadeSeconds);
  /// Lays the clip at that time over all tracks until the next `Advance`.
  void Hold(const SkeletonClip& clip, float time) {
    held.emplace(clip, false);
    held->trackTime = time;
  }

  /// Appends the events that it passes to `fired`.
  void Advance(float seconds, std::vector<Fired>& fired);
  void Evaluate(SkeletonPose& pose) const;

 private:
  struct Lane {
    std::optional<TrackEntry> current;
    std::vector<TrackEntry> queue;
  };
  struct Fade {
    BonePose from;
    float length = 0, remaining = 0;
  };

  void AdvanceLane(Lane& lane, float seconds, std::vector<Fired>& fired);
  void BeginFade(const Lane& lane, const SkeletonClip* incoming, float seconds);

  const SkeletonPose* setup = nullptr;
  std::array<Lane, kTrackCount> lanes;
  std::optional<TrackEntry> held;
  std::vector<Fade> fades;
  /// Until it has advanced nobody has seen a pose, so there is nothing to fade from.
  bool hasAdvanced = false;
  bool isFading = false;
};

}  // namespace engine
