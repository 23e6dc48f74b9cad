/*
 * Turns a written clip, with its keys, waves and gait, into rows of bone and slot poses at even
 * time steps. BakeClip checks the length first, since later steps divide by it, and collects the
 * events and the bones that the clip may move. Motion then gives the controls for a frame's time,
 * the Rig solves them into a pose, and StoreFrames packs the poses into flat lists. The skeleton's
 * bones, slots and setup pose must be ready beforehand, because slots that never differ from the
 * setup are left out.
 */
#include "platform/skeleton/reading/clip_baker.h"

namespace engine {
namespace {

using skeleton_file::Gait;

constexpr float kFramesPerSecond = 40;
constexpr float kLongestClip = 60;

/// Where a foot is, from the place that its pose gives it, `phase` turns after it landed.
BonePose FootOffset(const Gait& gait, float stride, float phase) {
  // A foot that is down slides back evenly. With a stride of 100 and a contact of 0.5, phase 0
  // gives 50, phase 0.25 gives 0, and towards 0.5 it nears -50, where the swing takes over without
  // a jump.
  if (phase < gait.contact) return {{stride * (0.5f - phase / gait.contact), 0}};
  // The foot kicks back as it leaves the ground, is highest early, and reaches ahead before it lands.
  constexpr float kOvershoot = 0.22f, kEarly = 0.8f;
  const float swing = (phase - gait.contact) / (1 - gait.contact);
  const float along = Eased(Ease::kInOutSine, swing) - kOvershoot * std::sin(2 * kPi * swing) * (1 - gait.contact);
  // The power moves the top forward: a swing of 0.42 becomes about 0.5, where the sine peaks. The
  // arc is 0 at both ends, so lift and roll are gone at take-off and landing.
  const float arc = std::sin(kPi * std::pow(swing, kEarly));
  return {{stride * (along - 0.5f), gait.lift * arc}, -gait.roll * arc * (1 - swing)};
}

/// A written clip with its names looked up: gives the controls at any time.
class Motion {
 public:
  Motion(const skeleton_file::Clip& clip, const Rig& rig, float unit) : clip(clip) {
    // Equal times pass. Keyed then starts from the last of them, which makes a sudden change of
    // pose.
    if (!std::ranges::is_sorted(clip.keys, {}, &skeleton_file::Key::time)) throw ContentError("keys are out of order");
    for (const auto& key : clip.keys) poses.push_back(rig.ReadPose(key.pose));
    // Keyed needs at least one pose to fall back on.
    if (poses.empty()) poses.push_back(rig.rest());
    for (const auto& wave : clip.waves) waves.push_back({rig.Channel(wave.name), wave.value});
    if (!clip.gait) return;
    // FootOffset divides by the contact and by 1 minus the contact.
    if (clip.gait->contact <= 0 || clip.gait->contact >= 1) throw ContentError("contact must lie between 0 and 1");
    // The way that the figure moves while a foot is down, in picture units: speed 2, unit 0.01,
    // length 1 and contact 0.5 give 100.
    stride = clip.gait->speed / unit * clip.length * clip.gait->contact;
    for (const std::string& foot : clip.gait->feet)
      feet.push_back({rig.Channel(foot + ".x"), rig.Channel(foot + ".y"), rig.Channel(foot + ".angle")});
  }

  Controls At(float time) const {
    Controls controls = Keyed(time);
    const float turns = time / clip.length;
    for (const auto& [channel, wave] : waves)
      controls.channels[channel] += wave.amplitude * std::sin(2 * kPi * (turns * wave.cycles + wave.phase));
    for (std::size_t i = 0; i < feet.size(); ++i) {
      const float landing = static_cast<float>(i) / static_cast<float>(feet.size());
      // Adding 1 keeps the phase from going negative: the second of two feet lands at 0.5, so at
      // turn 0.25 its phase is 0.75.
      const BonePose offset = FootOffset(*clip.gait, stride, std::fmod(turns - landing + 1, 1.f));
      controls.channels[feet[i].x] += offset.position.x;
      controls.channels[feet[i].y] += offset.position.y;
      controls.channels[feet[i].angle] += offset.angle;
    }
    return controls;
  }

 private:
  struct Foot {
    std::size_t x, y, angle;
  };

  Controls Keyed(float time) const {
    const auto next = std::ranges::upper_bound(clip.keys, time, {}, &skeleton_file::Key::time);
    if (next == clip.keys.begin()) return poses.front();
    if (next == clip.keys.end()) return poses.back();
    const auto index = static_cast<std::size_t>(next - clip.keys.begin());
    const float start = clip.keys[index - 1].time;
    // The divisor is above 0, because upper_bound finds a key later than `time` and the key before
    // it is not later.
    const float part = Eased(next->ease, (time - start) / (next->time - start));
    Controls controls = poses[index - 1];
    for (std::size_t i = 0; i < controls.channels.size(); ++i)
      controls.channels[i] = Mix(controls.channels[i], poses[index].channels[i], part);
    return controls;
  }

  // Held by reference, so the written clip must outlive the motion.
  const skeleton_file::Clip& clip;
  std::vector<Controls> poses;
  std::vector<std::pair<std::size_t, skeleton_file::Wave>> waves;
  std::vector<Foot> feet;
  float stride = 0;
};

std::vector<SkeletonEvent> EventsOf(const skeleton_file::Clip& written) {
  std::vector<SkeletonEvent> events;
  for (const auto& each : written.events) events.push_back(each.event);
  if (written.gait && written.gait->step) {
    const std::size_t feet = written.gait->feet.size();
    // With a length of 0.8, two feet and a step time of 0.1, the events fall at 0.1 and 0.5. The
    // range check below covers them too.
    for (std::size_t i = 0; i < feet; ++i)
      events.emplace_back(written.gait->step->event).time +=
          written.length * static_cast<float>(i) / static_cast<float>(feet);
  }
  for (const SkeletonEvent& event : events)
    if (event.time < 0 || event.time >= written.length) throw ContentError("an event lies outside the clip");
  std::ranges::stable_sort(events, {}, &SkeletonEvent::time);
  return events;
}

std::vector<SkeletonClip::Timeline> TimelinesOf(const skeleton_file::Clip& written, const SkeletonData& data) {
  const int top = written.only.empty() ? SkeletonData::kNoParent
                                       : skeleton_file::Need(data.FindBone(written.only), "bone", written.only);
  std::vector<SkeletonClip::Timeline> timelines;
  for (int bone = 0; bone < std::ssize(data.bones); ++bone) {
    // Climbs until it meets or passes `top`. This works because a parent's index is lower than its
    // child's; without `only`, the climb ends at kNoParent and the bone is kept.
    int above = bone;
    while (above > top) above = data.bones[above].parent;
    if (above == top) timelines.push_back({bone, data.bones[bone].name});
  }
  return timelines;
}

void StoreFrames(const std::vector<SkeletonPose>& frames, const SkeletonPose& setup, SkeletonClip& clip) {
  for (int slot = 0; slot < std::ssize(setup.slots); ++slot) {
    const auto changes = [&](const SkeletonPose& frame) { return frame.slots[slot] != setup.slots[slot]; };
    if (std::ranges::any_of(frames, changes)) clip.slots.push_back(slot);
  }
  const std::size_t width = clip.timelines.size();
  for (const SkeletonPose& frame : frames) {
    for (const SkeletonClip::Timeline& timeline : clip.timelines) {
      BonePose bone = frame.bones[timeline.bone];
      const std::size_t stored = clip.boneFrames.size();
      // Takes the angle near the same bone's angle one row back, so that blending between rows
      // does not spin the long way round.
      if (stored >= width) bone.angle = AngleNear(bone.angle, clip.boneFrames[stored - width].angle);
      clip.boneFrames.push_back(bone);
    }
    for (const int slot : clip.slots) clip.slotFrames.push_back(frame.slots[slot]);
  }
}

}  // namespace

SkeletonClip BakeClip(Name name, const skeleton_file::Clip& written, const Rig& rig, const SkeletonData& data) {
  if (written.length <= 0 || written.length > kLongestClip)
    throw ContentError(fmt::format("length must lie between 0 and {}", kLongestClip));
  // Rounded up, so there is at least one step and the last frame falls on the clip's end: 0.51
  // seconds give 21 steps and 22 frames.
  const int steps = static_cast<int>(std::ceil(written.length * kFramesPerSecond));
  SkeletonClip clip{.name = name,
                    .duration = written.length,
                    .fade = written.fade,
                    .events = EventsOf(written),
                    .timelines = TimelinesOf(written, data),
                    .frameCount = steps + 1};
  const Motion motion(written, rig, data.unit);
  std::vector<SkeletonPose> frames;
  for (int step = 0; step <= steps; ++step)
    frames.push_back(rig.Solve(motion.At(written.length * static_cast<float>(step) / static_cast<float>(steps))));
  StoreFrames(frames, data.setup, clip);
  clip.MarkMovedBones();
  return clip;
}

}  // namespace engine
