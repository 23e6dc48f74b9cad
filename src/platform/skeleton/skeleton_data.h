#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/color.h"
#include "platform/draw/sprite.h"
#include "platform/skeleton/skeleton_clip.h"

namespace engine {

/// A picture that a slot can show.
struct Attachment {
  int slot = 0;
  Name name;
  Sprite sprite;
  /// Drawn instead while the figure wears the other side's colours.
  Sprite recoloured;
  /// Its shape in white, for the rim and the outline.
  Sprite silhouette;
  /// Where it sits on the slot's bone.
  Affine place;
  /// In the leading slot, it turns the figure to the other side's colours.
  bool isOtherSide = false;
};

/// A set of attachments: a body, or one piece of equipment.
struct SkeletonSkin {
  Name name;
  std::vector<Attachment> attachments;
};

/// What all figures of one kind share. docs/figures.md describes its file.
struct SkeletonData {
  static constexpr int kNoParent = -1;

  struct Bone {
    Name name;
    /// Always an earlier bone.
    int parent = kNoParent;
  };
  struct Slot {
    Name name;
    int bone = 0;
    Color color;
    /// What it shows in the setup pose.
    Name attachment;
    /// It takes part in the rim and the outline; shadows and flashes do not.
    bool halo = true;
  };

  std::string path;
  /// World units to a picture unit.
  float unit = 1 / kPictureUnitsPerWorldUnit;
  /// How tall the figure stands, in picture units.
  float height = 1;
  std::vector<Bone> bones;
  /// Back to front.
  std::vector<Slot> slots;
  /// The slot whose attachment decides which side's colours the equipment has.
  std::optional<int> leadingSlot;
  /// The colour of the rim of light, on the figure's own side and on the other.
  Color rim = kWhite, otherSideRim = kWhite;
  SkeletonPose setup;
  std::vector<SkeletonSkin> skins;
  /// The skins that a new figure wears.
  std::vector<Name> wears;
  std::vector<SkeletonClip> clips;

  std::optional<int> FindBone(Name name) const;
  std::optional<int> FindSlot(Name name) const;
  const SkeletonSkin* FindSkin(Name name) const;
  const SkeletonClip* FindClip(Name name) const;
};

/// A handle to a skeleton file, which is read once and kept. Empty by default.
class SkeletonAsset {
 public:
  SkeletonAsset() = default;
  /// "skeletons/archer". Throws ContentError when the file is missing or has a fault.
  static SkeletonAsset Load(std::string_view path);

  explicit operator bool() const { return data != nullptr; }
  const SkeletonData* operator->() const { return data; }
  const SkeletonData& operator*() const { return *data; }
  bool operator==(const SkeletonAsset&) const = default;

 private:
  explicit SkeletonAsset(const SkeletonData* data) : data(data) {}

  const SkeletonData* data = nullptr;
};

}  // namespace engine
