#pragma once

#include <string_view>
#include <vector>

#include "platform/skeleton/reading/skeleton_file.h"
#include "platform/skeleton/skeleton_data.h"

namespace engine {

/// A pose as its author writes it: a number for each channel of every bone, limb and slot. Clips blend these and not
/// the bones' angles, which is what keeps a foot on the ground and a hand on its weapon between two keys.
struct Controls {
  std::vector<float> channels;
  /// By slot: the attachment that the pose shows in place of the slot's own.
  std::vector<Name> shown;
};

/// Turns the poses of a skeleton file into the places of its bones. Faults are thrown as ContentError.
class Rig {
 public:
  /// `data` has its bones and slots already. Both must outlive the rig.
  Rig(const skeleton_file::File& file, const SkeletonData& data);

  /// The pose "rest", which every other pose starts from.
  const Controls& rest() const { return restPose; }
  /// A pose's name, or a pose written in place.
  Controls ReadPose(const Json& pose) const;
  /// The index of a channel such as "Head.angle", "footL.y" or "Swoosh.alpha".
  std::size_t Channel(std::string_view name) const;
  SkeletonPose Solve(const Controls& controls) const;

 private:
  struct Limb {
    int upper, lower, end;
    float bend;
    bool swings;
    std::optional<int> holds;
    std::size_t firstChannel;
  };
  struct Rope {
    int bone, to;
    float length;
  };
  /// A bone, limb or slot, and where its channels are.
  struct Part {
    std::string name;
    std::span<const std::string_view> channelNames;
    std::size_t firstChannel;
  };

  std::size_t AddPart(std::string name, std::span<const std::string_view> names, std::initializer_list<float> values);
  void AddLimb(const std::string& name, const skeleton_file::Limb& limb);
  int BoneNamed(const std::string& name) const;
  void ApplyPose(const Json& pose, Controls& controls, int depth) const;
  void ApplyMember(const std::string& key, const Json& value, Controls& controls) const;
  /// Into the space of the bone's root, so that moving or turning the root takes every target along.
  Affine RootMatrix(const SkeletonPose& pose, int bone) const;
  void SolveLimb(const Limb& limb, const Controls& controls, SkeletonPose& pose) const;
  void SolveRope(const Rope& rope, SkeletonPose& pose) const;

  const skeleton_file::File& file;
  const SkeletonData& data;
  std::vector<Part> parts;
  std::vector<Limb> limbs;
  std::vector<Rope> ropes;
  std::size_t firstSlotChannel = 0;
  Controls restPose;
};

}  // namespace engine
