/*
 * Turns poses written as controls into local bone poses. The constructor gives bones, limbs and
 * slots their runs of channels in one flat list, in that order, and then writes the pose "rest"
 * over the defaults. ReadPose starts from that rest pose and changes only what a pose names. Solve
 * adds the bones' channels to their places in the file, then bends the limbs towards their
 * targets, and last stretches the ropes, which need the limbs' results.
 */
#include "platform/skeleton/reading/rig.h"

namespace engine {
namespace {

using skeleton_file::At;
using skeleton_file::Need;

// The order of names in these lists must match the enums below, since Solve and SolveLimb read
// channels by position.
constexpr std::string_view kBoneChannels[] = {"x", "y", "angle", "scaleX", "scaleY"};
constexpr std::string_view kPointChannels[] = {"x", "y", "angle", "hold", "grip"};
constexpr std::string_view kSwingChannels[] = {"direction", "reach", "angle", "hold", "grip"};
constexpr std::string_view kSlotChannels[] = {"alpha"};
constexpr std::string_view kShowSuffix = ".show";

enum BoneChannel { kX, kY, kAngle, kScaleX, kScaleY };
// Point and swing limbs share their places: kDirection and kReach are the same numbers as kX and
// kY, so the limb's `swings` decides how the first two are read.
enum LimbChannel { kDirection, kReach, kEndAngle, kHold, kGrip };

/// The angle opposite the side `c` of a triangle. Sides too short to meet lie straight.
float CornerDegrees(float a, float b, float c) {
  // The law of cosines: sides 3, 4 and 5 give (9 + 16 - 25) / 24 = 0, so 90 degrees. For 3, 4 and
  // 8 the quotient is -1.6, which the clamp makes -1, so 180 degrees and not a NaN.
  return std::acos(std::clamp((a * a + b * b - c * c) / (2 * a * b), -1.f, 1.f)) * kDegreesPerRadian;
}

}  // namespace

Rig::Rig(const skeleton_file::File& file, const SkeletonData& data) : file(file), data(data) {
  // Bones come first, so that their channels start at 0 and Solve can step through them five at a
  // time.
  for (const auto& bone : data.bones) AddPart(bone.name.str(), kBoneChannels, {0, 0, 0, 1, 1});
  for (const auto& limb : file.limbs) At("limbs." + limb.name, [&] { AddLimb(limb.name, limb.value); });
  std::ranges::stable_partition(limbs, [](const Limb& limb) { return !limb.holds; });  // what is held is placed first
  for (const auto& rope : file.ropes)
    At("ropes." + rope.name, [&] {
      ropes.push_back({BoneNamed(rope.name), BoneNamed(rope.value.to), rope.value.length});
    });
  // The slots' single channels follow one another from here, so a slot's alpha is at this index
  // plus the slot's own.
  firstSlotChannel = restPose.channels.size();
  for (const auto& slot : data.slots) AddPart(slot.name.str(), kSlotChannels, {1});
  restPose.shown.resize(data.slots.size());
  // Comes last, because the pose may name any bone, limb or slot. Without it the defaults stay:
  // scale and alpha 1, the rest 0.
  if (file.poses.Find("rest")) ApplyPose("rest", restPose, 0);
}

std::size_t Rig::AddPart(std::string name, std::span<const std::string_view> names,
                         std::initializer_list<float> values) {
  parts.push_back({std::move(name), names, restPose.channels.size()});
  restPose.channels.insert(restPose.channels.end(), values);
  return parts.back().firstChannel;
}

void Rig::AddLimb(const std::string& name, const skeleton_file::Limb& limb) {
  const auto parentOf = [&](int bone) {
    const int parent = data.bones[bone].parent;
    if (parent == SkeletonData::kNoParent) throw ContentError("a limb needs three bones below a root");
    return parent;
  };
  const int end = BoneNamed(limb.end), lower = parentOf(end), upper = parentOf(lower);
  // Called only for its check: the upper bone must not be a root, because targets are measured in
  // the root's space.
  parentOf(upper);
  const auto holds = limb.holds.empty() ? std::nullopt : std::optional(BoneNamed(limb.holds));
  const std::size_t first = AddPart(name, limb.swings ? kSwingChannels : kPointChannels, {0, 0, 0, 0, 0});
  limbs.push_back({upper, lower, end, limb.bend, limb.swings, holds, first});
}

int Rig::BoneNamed(const std::string& name) const { return Need(data.FindBone(name), "bone", name); }

std::size_t Rig::Channel(std::string_view name) const {
  // Splits at the last dot, so a part's own name may contain dots: "Arm.L.x" is channel "x" of
  // "Arm.L".
  const std::size_t dot = name.rfind('.');
  for (const Part& part : parts) {
    // A part that has the name but not the channel does not end the search, so a bone and a limb
    // may share a name.
    if (dot == std::string_view::npos || part.name != name.substr(0, dot)) continue;
    const auto found = std::ranges::find(part.channelNames, name.substr(dot + 1));
    if (found != part.channelNames.end()) return part.firstChannel + (found - part.channelNames.begin());
  }
  throw ContentError(fmt::format("no channel \"{}\"", name));
}

Controls Rig::ReadPose(const Json& pose) const {
  Controls controls = restPose;
  ApplyPose(pose, controls, 0);
  return controls;
}

void Rig::ApplyPose(const Json& pose, Controls& controls, int depth) const {
  if (pose.IsText()) {
    const std::string& name = pose.AsText();
    // Depth grows with each pose looked up by name, so a circle of names ends here and not in
    // endless recursion.
    if (depth > skeleton_file::kMaxDepth) throw ContentError("the pose is made from itself");
    const Json named = Need(file.poses.Find(name), "pose", name);
    return At("poses." + name, [&] { ApplyPose(named, controls, depth + 1); });
  }
  // The base goes first, so that this pose's own members overwrite it.
  if (const Json* base = pose.Find("from")) ApplyPose(*base, controls, depth);
  for (const auto& [key, value] : pose.members())
    if (key != "from" && !value.IsNull()) ApplyMember(key, value, controls);
}

void Rig::ApplyMember(const std::string& key, const Json& value, Controls& controls) const {
  if (key.ends_with(kShowSuffix)) {
    const std::string slot = key.substr(0, key.size() - kShowSuffix.size());
    controls.shown[Need(data.FindSlot(slot), "slot", slot)] = value.AsText();
  } else if (value.IsNumber()) {
    // A bare name means the angle: "Head": 10 sets "Head.angle".
    controls.channels[Channel(key.find('.') == std::string::npos ? key + ".angle" : key)] = value.AsFloat();
  } else {
    const auto part = std::ranges::find(parts, key, &Part::name);
    if (part == parts.end()) throw ContentError(fmt::format("no bone or limb \"{}\"", key));
    if (value.items().size() > part->channelNames.size()) throw ContentError(key + ": too many numbers");
    std::size_t channel = part->firstChannel;
    // A short list sets only the first channels: [12, 4] for a point limb sets x and y, and leaves
    // the others as the base pose had them.
    for (const Json& item : value.items()) controls.channels[channel++] = item.AsFloat();
  }
}

SkeletonPose Rig::Solve(const Controls& controls) const {
  SkeletonPose pose;
  // Walks the channels in step with the file's bones, which must therefore have the same order as
  // the bones in `data`.
  const float* channel = controls.channels.data();
  for (const auto& bone : file.bones) {
    const BonePose& at = bone.value.at.pose;
    pose.bones.push_back({at.position + Vec2{channel[kX], channel[kY]}, at.angle + channel[kAngle],
                          at.scale * Vec2{channel[kScaleX], channel[kScaleY]}});
    channel += std::size(kBoneChannels);
  }
  for (const Limb& limb : limbs) SolveLimb(limb, controls, pose);
  for (const Rope& rope : ropes) SolveRope(rope, pose);
  for (std::size_t slot = 0; slot < data.slots.size(); ++slot)
    pose.slots.push_back({Clamp01(controls.channels[firstSlotChannel + slot]), controls.shown[slot]});
  return pose;
}

Affine Rig::RootMatrix(const SkeletonPose& pose, int bone) const {
  // The root counts as the identity, so its own pose is left out of the result.
  if (bone == SkeletonData::kNoParent || data.bones[bone].parent == SkeletonData::kNoParent) return {};
  return RootMatrix(pose, data.bones[bone].parent) * pose.bones[bone].Matrix();
}

void Rig::SolveLimb(const Limb& limb, const Controls& controls, SkeletonPose& pose) const {
  const float* channel = &controls.channels[limb.firstChannel];
  BonePose &upper = pose.bones[limb.upper], &lower = pose.bones[limb.lower], &end = pose.bones[limb.end];
  // The joints' local positions give the lengths, so these are the distances before any scale.
  const float upperLength = lower.position.Length(), lowerLength = end.position.Length();
  const Affine parent = RootMatrix(pose, data.bones[limb.upper].parent);
  const Vec2 start = parent * upper.position;

  Vec2 target{channel[kX], channel[kY]};
  if (limb.swings)
    target = start + Vec2::FromDegrees(channel[kDirection]) * (channel[kReach] * (upperLength + lowerLength));
  // A hold of 0 keeps the limb's own target and 1 puts it on the held bone, `grip` along that
  // bone's x axis. Between them the target slides from one to the other.
  if (limb.holds) target = Lerp(target, RootMatrix(pose, *limb.holds) * Vec2{channel[kGrip], 0}, channel[kHold]);

  constexpr float kShortest = 0.01f;
  // CornerDegrees divides by this distance, so a target right at the start must not make it 0.
  const float distance = std::max(Distance(start, target), kShortest);
  // Lengths 3 and 4 with the target 5 away and a bend of 1 lift the upper bone 53.1 degrees off
  // the line. The corner between the bones is 90, so the lower one turns by 90 - 180 = -90 and
  // ends on the target.
  const float upperAngle = (target - start).Degrees() + limb.bend * CornerDegrees(upperLength, distance, lowerLength);
  upper.angle = upperAngle - parent.xAxis.Degrees();
  lower.angle = limb.bend * (CornerDegrees(upperLength, lowerLength, distance) - 180);
  // Takes off the turns of the two bones above, so the written angle holds in the root's space and
  // a foot can stay flat while the leg moves.
  end.angle = channel[kEndAngle] - upperAngle - lower.angle;
}

void Rig::SolveRope(const Rope& rope, SkeletonPose& pose) const {
  BonePose& bone = pose.bones[rope.bone];
  // Brings the other bone's origin into the space of the rope's parent, where the rope's own
  // position and angle are given.
  const Vec2 end = RootMatrix(pose, data.bones[rope.bone].parent).Inverse() * RootMatrix(pose, rope.to).origin;
  bone.angle = (end - bone.position).Degrees();
  // Stretches along x only: a rope of length 20 that must span 30 gets a scale of 1.5.
  bone.scale.x = Distance(end, bone.position) / rope.length;
}

}  // namespace engine
