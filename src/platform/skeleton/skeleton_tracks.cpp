/*
 * Moves the clips on the tracks through time and merges them into one pose. `Advance` counts down
 * the fades, plays the tracks on while it collects events and starts queued entries, then drops
 * the held clip. `Evaluate` layers the setup pose, the tracks from low to high, the fades and the
 * held clip. `BeginFade` records the present pose, so it must run before a lane's entry is
 * replaced or removed. `Reset` supplies the setup pose and must precede `Evaluate`.
 */
#include "platform/skeleton/skeleton_tracks.h"

#include <bit>
#include <utility>

namespace engine {
namespace {

/// A loop that rounding carried just past its end would play once more before the entry queued after it.
constexpr float kRounding = 1e-3f;

/// The track time at which the entry's present pass through its clip ends.
float EndOfPass(const TrackEntry& entry) {
  const float duration = entry.clip->duration;
  // A loop of 2 seconds at track time 5 gives (2 + 1) * 2 = 6.
  return entry.loop ? (std::floor(entry.trackTime / duration) + 1) * duration : duration;
}

/// Plays on to the track time `until`, and lists the events from the present time up to that one.
void PlayUntil(TrackEntry& entry, float until, std::vector<SkeletonTracks::Fired>& fired) {
  const float from = std::exchange(entry.trackTime, until);
  const SkeletonClip& clip = *entry.clip;
  if (clip.events.empty()) return;
  const int firstPass = entry.loop ? static_cast<int>(from / clip.duration) : 0;
  const int lastPass = entry.loop ? static_cast<int>(until / clip.duration) : 0;
  for (int pass = firstPass; pass <= lastPass; ++pass) {
    for (const SkeletonEvent& event : clip.events) {
      const float time = static_cast<float>(pass) * clip.duration + event.time;
      // The start counts and the end does not, so an event on the border of two steps fires once.
      // From 0.9 to 2.3 in a 1-second loop, an event at 0.2 fires at 1.2 and 2.2.
      if (from <= time && time < until) fired.push_back({entry, &event});
    }
  }
}

}  // namespace

void SkeletonTracks::Reset(const SkeletonPose& setupPose) {
  setup = &setupPose;
  lanes = {};
  held.reset();
  fades.assign(setupPose.bones.size(), {});
  hasAdvanced = isFading = false;
}

TrackEntry& SkeletonTracks::Play(int track, const SkeletonClip& clip, bool loop) {
  Lane& lane = lanes.at(track);
  BeginFade(lane, &clip, clip.fade);
  lane.queue.clear();
  return lane.current.emplace(clip, loop);
}

TrackEntry& SkeletonTracks::Queue(int track, const SkeletonClip& clip, bool loop) {
  if (!Current(track)) return Play(track, clip, loop);
  return lanes[track].queue.emplace_back(clip, loop);
}

void SkeletonTracks::Clear(int track, float fadeSeconds) {
  Lane& lane = lanes.at(track);
  if (!lane.current) return;
  BeginFade(lane, nullptr, fadeSeconds);
  lane.current.reset();
  lane.queue.clear();
}

void SkeletonTracks::Advance(float seconds, std::vector<Fired>& fired) {
  if (isFading) {
    isFading = false;
    for (Fade& fade : fades) {
      fade.remaining = std::max(fade.remaining - seconds, 0.f);
      isFading |= fade.remaining > 0;
    }
  }
  for (Lane& lane : lanes)
    if (lane.current) AdvanceLane(lane, seconds, fired);
  // Dropped only after the lanes have advanced, so that a fade begun there starts from the pose
  // with the held clip on it.
  held.reset();
  hasAdvanced = true;
}

void SkeletonTracks::AdvanceLane(Lane& lane, float seconds, std::vector<Fired>& fired) {
  TrackEntry& entry = *lane.current;
  while (!lane.queue.empty()) {
    const float end = std::max(EndOfPass(entry), entry.trackTime);
    const float left = end - entry.trackTime;
    if (left > seconds * entry.timeScale + kRounding) break;
    // The next entry gets the time left over: with 0.1 to go at speed 2, a step of 0.3 spends 0.05
    // and passes on 0.25. The floor of 0 covers an end reached only through the rounding margin.
    if (left > 0) seconds = std::max(seconds - left / entry.timeScale, 0.f);
    PlayUntil(entry, end, fired);
    const TrackEntry next = lane.queue.front();
    BeginFade(lane, next.clip, next.clip->fade);
    entry = next;
    lane.queue.erase(lane.queue.begin());
  }
  PlayUntil(entry, entry.trackTime + seconds * entry.timeScale, fired);
}

void SkeletonTracks::BeginFade(const Lane& lane, const SkeletonClip* incoming, float seconds) {
  if (!hasAdvanced) return;
  static SkeletonPose present;  // kept, so that changing a clip allocates nothing
  Evaluate(present);
  // The outgoing clip's bones fade too, since they may fall back to a lower track or the setup
  // pose.
  for (const SkeletonClip* clip : {lane.current ? lane.current->clip : nullptr, incoming}) {
    if (!clip) continue;
    for (const auto& timeline : clip->timelines)
      fades[timeline.bone] = {present.bones[timeline.bone], seconds, seconds};
  }
  isFading = true;
}

void SkeletonTracks::Evaluate(SkeletonPose& pose) const {
  // Each bone is worked out once: by the highest of the tracks and the held clip that moves it, or from the setup pose.
  std::array<std::uint64_t, kTrackCount + 1> above{};
  above[kTrackCount] = held ? held->clip->movedBones : 0;
  for (int track = kTrackCount - 1; track >= 0; --track) {
    const std::optional<TrackEntry>& current = lanes[track].current;
    above[track] = above[track + 1] | (current ? current->clip->movedBones : 0);
  }
  const std::size_t count = setup->bones.size();
  pose.bones.resize(count);
  constexpr auto kMarked = static_cast<std::size_t>(SkeletonClip::kMarkedBones);
  // A shift by 64 is undefined, hence the test. With 3 bones of which bone 1 is moved, ~010 & 111
  // leaves 101: bones 0 and 2 come from the setup pose.
  std::uint64_t unmoved = count < kMarked ? ~above[0] & ((std::uint64_t{1} << count) - 1) : ~above[0];
  for (; unmoved != 0; unmoved &= unmoved - 1) {
    const auto bone = static_cast<std::size_t>(std::countr_zero(unmoved));
    pose.bones[bone] = setup->bones[bone];
  }
  for (std::size_t bone = kMarked; bone < count; ++bone) pose.bones[bone] = setup->bones[bone];
  pose.slots = setup->slots;

  for (int track = 0; track < kTrackCount; ++track) {
    if (const std::optional<TrackEntry>& current = lanes[track].current)
      current->clip->Apply(current->AnimationTime(), pose, above[track + 1]);
  }
  for (std::size_t i = 0; isFading && i < fades.size(); ++i) {
    const Fade& fade = fades[i];
    if (fade.remaining <= 0 || SkeletonClip::IsMarked(above[kTrackCount], static_cast<int>(i))) continue;
    BonePose from = fade.from;
    // From 350 towards 10 degrees, 350 becomes -10, so the blend turns through 20 degrees and not
    // 340.
    from.angle = AngleNear(from.angle, pose.bones[i].angle);
    // With 0.05 of 0.2 seconds remaining, a quarter of the old pose is left.
    pose.bones[i] = Between(pose.bones[i], from, fade.remaining / fade.length);
  }
  if (held) held->clip->Apply(held->trackTime, pose);
}

}  // namespace engine
