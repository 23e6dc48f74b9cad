/*
 * Blends the sampled frames of a clip into a pose, and cuts a clip down to chosen bones. Frames
 * lie in rows, so a frame's number times the row's width finds its first entry.
 */
#include "platform/skeleton/skeleton_clip.h"

namespace engine {

void SkeletonClip::Apply(float time, SkeletonPose& pose, std::uint64_t spared) const {
  const float place = Clamp01(time / duration) * static_cast<float>(frameCount - 1);
  // Stops one short of the last frame, so that there is a next one to blend with. Of 11 frames
  // over 1 second, 0.25 gives frame 2 and part 0.5; the end gives frame 9 and part 1.
  const auto frame = static_cast<std::size_t>(std::min(static_cast<int>(place), frameCount - 2));
  const float part = place - static_cast<float>(frame);

  const std::size_t width = timelines.size();
  const BonePose* from = boneFrames.data() + frame * width;
  BonePose* bones = pose.bones.data();
  for (std::size_t i = 0; i < width; ++i) {
    const int index = timelines[i].bone;
    if (!IsMarked(spared, index)) bones[index] = Between(from[i], from[i + width], part);
  }
  const SlotPose* slot = slotFrames.data() + frame * slots.size();
  for (const int index : slots) {
    const SlotPose& next = slot[slots.size()];
    // A name cannot blend, so it holds until the next frame; part reaches 1 only at the clip's
    // end.
    pose.slots[index] = {Mix(slot->alpha, next.alpha, part), part < 1 ? slot->attachment : next.attachment};
    ++slot;
  }
}

void SkeletonClip::MarkMovedBones() {
  movedBones = 0;
  // Later bones stay unmarked and so are never spared.
  for (const Timeline& timeline : timelines)
    if (timeline.bone < kMarkedBones) movedBones |= std::uint64_t{1} << timeline.bone;
}

SkeletonClip SkeletonClip::WithBones(Name newName, const std::function<bool(const std::string&)>& keep) const {
  SkeletonClip clip{.name = newName, .duration = duration, .fade = fade, .frameCount = frameCount};
  std::vector<std::size_t> kept;
  for (std::size_t i = 0; i < timelines.size(); ++i) {
    if (!keep(timelines[i].boneName.str())) continue;
    kept.push_back(i);
    clip.timelines.push_back(timelines[i]);
  }
  for (std::size_t start = 0; start < boneFrames.size(); start += timelines.size())
    for (const std::size_t i : kept) clip.boneFrames.push_back(boneFrames[start + i]);
  clip.MarkMovedBones();
  return clip;
}

}  // namespace engine
