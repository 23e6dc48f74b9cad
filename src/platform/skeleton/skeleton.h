#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <vector>

#include "platform/draw/graphic.h"
#include "platform/skeleton/skeleton_data.h"
#include "platform/skeleton/skeleton_tracks.h"

namespace engine {

/// An animated figure. In the world it stands on its object's origin at its own size. On an object with a rectangle it
/// belongs to the UI: it stands in the middle of the bottom edge, as tall as the rectangle, and plays in real time.
///
/// Fields: "data", "skin", "clip" (what it starts with), "loop", "timeScale", "scaleX", and those of a Graphic.
/// It is posed only when it is drawn or asked about.
class Skeleton : public Graphic {
 public:
  static constexpr float kDefaultFadeOut = 0.12f;

  /// The speed of everything it plays; 0 freezes it.
  float timeScale = 1;
  /// -1 mirrors it.
  float scaleX = 1;
  /// Unlike a disabled skeleton, a hidden one goes on playing.
  bool visible = true;
  /// The width, in canvas units whatever the figure's size, of the rim of light that the file's colour draws round the
  /// figure, thicker on top; none at 0. It keeps a figure apart from those behind it.
  float rim = 0;
  /// Drawn round the figure, outside its rim, while `outlined`: it marks a figure to find in a crowd.
  float outlineWidth = 0;
  Color outlineColor = kWhite;
  bool outlined = false;

  /// A clip's event. Raised once all skeletons have advanced, so a handler may change any of them.
  Event<const TrackEntry&, const SkeletonEvent&> onEvent;
  /// The slots were returned to the setup pose, by new data, a new skin or on request: the time to dress them again.
  Event<> onRebuilt;

  const SkeletonAsset& data() const { return asset; }
  /// Starts afresh, playing nothing and wearing the file's own skins.
  void SetData(SkeletonAsset value);
  const SkeletonClip* FindClip(Name clip) const { return asset ? asset->FindClip(clip) : nullptr; }

  // Tracks, 0 to 2. A pointer to an entry holds until its track changes or the frame ends.
  /// None for an empty track. A finished entry stays current.
  TrackEntry* Current(int track) { return tracks.Current(track); }
  const TrackEntry* Current(int track) const { return tracks.Current(track); }
  /// The first queued entry.
  TrackEntry* Next(int track) { return tracks.Next(track); }
  /// Cross-fades to the clip from its start and drops the queue. Without such a clip it changes nothing and gives none.
  TrackEntry* Play(int track, Name clip, bool loop);
  /// The clip must be made from this skeleton's data, and live as long as it plays.
  TrackEntry* Play(int track, const SkeletonClip& clip, bool loop);
  /// Plays the clip once the entries before it have ended, or a loop has come round. None without such a clip.
  TrackEntry* Queue(int track, Name clip, bool loop);
  /// The track is empty at once; its bones ease back over that time.
  void ClearTrack(int track, float fadeSeconds = kDefaultFadeOut);
  /// Empties every track; what is played next starts without a fade.
  void ClearTracks();

  // Changes on top of the tracks. They last until the next frame's animation, so make them in OnLateFrame.
  void ApplyClip(Name clip, float time);
  /// Replaces the bone's angle to its parent.
  void SetBoneRotation(Name bone, float degrees);
  /// Moves the bone to a point of the world.
  void SetBoneWorldPosition(Name bone, Vec2 point);

  // Skins and slots.
  /// Wears these skins, later ones over earlier ones, and returns the slots to the setup pose. Unknown names are
  /// skipped.
  void SetSkins(std::span<const Name> skins);
  void SetSkins(std::initializer_list<Name> skins) { SetSkins(std::span(skins.begin(), skins.size())); }
  /// Wears one skin over the file's own.
  void SetSkin(Name skin);
  bool HasSlot(Name slot) const { return asset && asset->FindSlot(slot); }
  /// An empty name empties the slot. False, changing nothing, when the skins worn have no such attachment.
  bool SetAttachment(Name slot, Name attachment);
  /// What the slot shows now, also by a clip's doing.
  const Attachment* ShownIn(Name slot) const;
  /// Returns the slots to the setup pose and drops the changes to bones. The tracks play on.
  void SetToSetupPose();

  // The pose. An unknown bone is at the origin.
  /// In the object's space, mirrored with the figure.
  Vec2 BonePosition(Name bone) const { return BoneMatrix(bone).origin; }
  Vec2 BoneWorldPosition(Name bone) const { return object().WorldMatrix() * BonePosition(bone); }
  /// The direction in which the bone points, in the object's space.
  float BoneRotation(Name bone) const { return BoneMatrix(bone).xAxis.Degrees(); }

  Box LocalBounds() const override;
  /// As far as any pose can reach, found without posing it.
  Box LocalReach() const override;
  void Draw(Painter& painter, const Affine& matrix, Color tint) override;
  void Describe(Fields& fields) override;
  void OnAnimate() override;

 private:
  struct BoneOverride {
    int bone;
    std::optional<float> angle;
    std::optional<Vec2> point;
  };

  bool IsInUi() const { return object().rect().has_value(); }
  /// From picture units to the object's space.
  Affine FigureMatrix() const;
  /// As far as any pose can reach, in picture units.
  Box PictureReach() const;
  Affine BoneMatrix(Name bone) const;
  BoneOverride* OverrideFor(Name bone);
  const Attachment* FindWorn(int slot, Name attachment) const;
  /// What the slot shows in the pose, worked out anew.
  const Attachment* FindShown(int slot) const;
  const Attachment* Shown(int slot) const { return shown[slot]; }
  /// Poses it, and works out what each slot shows, once for each pose and dress.
  void UpdatePose() const;
  /// Every part's silhouette, grown by `width` canvas units on each side and moved by `shift`.
  void DrawHalo(Painter& painter, float width, Vec2 shift, Color shade);

  SkeletonAsset asset;
  SkeletonTracks tracks;
  std::vector<const SkeletonSkin*> worn;
  /// By slot.
  std::vector<const Attachment*> attachments;
  std::vector<BoneOverride> overrides;

  /// A part that is drawn: a slot that shows something, and where it goes on the screen.
  struct DrawnPart {
    int slot;
    const Attachment* shown;
    Affine matrix;
  };

  mutable SkeletonPose pose;
  /// By bone, into picture units.
  mutable std::vector<Affine> matrices;
  /// By slot, what the pose shows there; none for an empty or unseen slot.
  mutable std::vector<const Attachment*> shown;
  /// What the shown parts cover in picture units; none when nothing is shown.
  mutable std::optional<Box> partsBounds;
  mutable bool isPosed = false, isBounded = false;
  struct Halo {
    const DrawnPart* part;
    Affine matrix;
  };

  /// Kept from one drawing to the next, so that drawing allocates nothing.
  std::vector<DrawnPart> drawn;
  std::vector<Halo> halos;
};

}  // namespace engine
