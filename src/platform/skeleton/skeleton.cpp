/*
 * Plays a figure's clips and draws it. OnAnimate advances the tracks and gathers their events,
 * which DeliverEvents hands out at a later stage. Calls that change tracks or bones only clear
 * isPosed; UpdatePose does the work when a matrix, the bounds or a drawing is next asked for, and
 * keeps the result until then. Matrices and bounds are cached in picture space, and FigureMatrix
 * takes them to the object's space.
 */
#include "platform/skeleton/skeleton.h"

#include <fmt/core.h>

#include "platform/draw/painter.h"
#include "platform/draw/raster/sprite_data.h"
#include "platform/scene/scene.h"

namespace engine {
namespace {

/// No pose reaches further from the origin than this many times the figure's height: a spearman lifted over a giant's
/// head reaches 3.3.
constexpr float kReachInHeights = 3.5f;
/// The rim is lit from above: it is moved up by this share of its width.
constexpr float kRimLift = 0.45f;
/// The outline has a dark edge this wide, in canvas units, so that it stands out on pale ground and sky as on a crowd.
constexpr float kOutlineEdge = 1.5f;
/// The edge is the outline's colour at this brightness and opacity.
constexpr float kOutlineEdgeLight = 0.22f, kOutlineEdgeAlpha = 0.85f;

/// Sprite::bounds without a call, for the parts of every figure in every frame.
Box BoundsOf(Sprite sprite) { return sprite ? sprite.data()->bounds : Box(); }

/// Grows a box of `size` about its centre `centre` by `grow` on each side.
Affine Grown(Vec2 centre, Vec2 size, Vec2 grow) {
  // With size 10, centre 5 and grow 1 the scale is 1.2 and the shift 5 - 6 = -1, so 0 to 10
  // becomes -1 to 11. The size must not be 0.
  const Vec2 scale{(size.x + 2 * grow.x) / size.x, (size.y + 2 * grow.y) / size.y};
  return {{scale.x, 0}, {0, scale.y}, centre - Vec2{centre.x * scale.x, centre.y * scale.y}};
}

/// This frame's events, and whose each one is.
std::vector<SkeletonTracks::Fired> firedEvents;
// Runs parallel to firedEvents: the same index gives the event and its skeleton.
std::vector<Ref<Skeleton>> firedBy;

void DeliverEvents() {
  for (std::size_t i = 0; i < firedEvents.size(); ++i) {
    Skeleton* skeleton = firedBy[i].get();
    if (!skeleton) continue;
    // Caught for each event, so that one failing handler does not keep the others from theirs.
    try {
      skeleton->onEvent.Raise(firedEvents[i].entry, *firedEvents[i].event);
    } catch (const std::exception& error) {
      skeleton->LogFailure(error);
    }
  }
  firedEvents.clear();
  firedBy.clear();
}

const bool kRegistered = Register<Skeleton>() && Scene::AtStage(Stage::kAnimationEvents, DeliverEvents);

}  // namespace

void Skeleton::Describe(Fields& fields) {
  Graphic::Describe(fields);
  SkeletonAsset file;
  Name skin, clip;
  bool loop = true;
  fields("data", file)("skin", skin)("clip", clip)("loop", loop)("timeScale", timeScale)("scaleX", scaleX);
  fields("rim", rim)("outlineWidth", outlineWidth)("outlineColor", outlineColor);
  if (!file) return;
  // Comes before the skin and the clip, because it clears the tracks and puts the figure back in
  // what it wears by default.
  SetData(file);
  if (!skin.empty()) {
    if (!file->FindSkin(skin)) fields.Fail(fmt::format("{} has no skin \"{}\"", file->path, skin.str()));
    SetSkin(skin);
  }
  if (!clip.empty() && !Play(0, clip, loop)) fields.Fail(fmt::format("{} has no clip \"{}\"", file->path, clip.str()));
}

void Skeleton::SetData(SkeletonAsset value) {
  asset = value;
  ClearTracks();
  SetSkins(asset ? std::span(asset->wears) : std::span<const Name>());
}

TrackEntry* Skeleton::Play(int track, Name clip, bool loop) {
  const SkeletonClip* found = FindClip(clip);
  return found ? Play(track, *found, loop) : nullptr;
}

TrackEntry* Skeleton::Play(int track, const SkeletonClip& clip, bool loop) {
  isPosed = false;
  return &tracks.Play(track, clip, loop);
}

TrackEntry* Skeleton::Queue(int track, Name clip, bool loop) {
  const SkeletonClip* found = FindClip(clip);
  isPosed = false;
  // An unknown clip gives null and leaves the tracks as they were.
  return found ? &tracks.Queue(track, *found, loop) : nullptr;
}

void Skeleton::ClearTrack(int track, float fadeSeconds) {
  isPosed = false;
  tracks.Clear(track, fadeSeconds);
}

void Skeleton::ClearTracks() {
  static const SkeletonPose kNoBones;
  isPosed = false;
  tracks.Reset(asset ? asset->setup : kNoBones);
}

void Skeleton::OnAnimate() {
  if (!asset) return;
  tracks.Advance(Time::Delta(IsInUi() ? Clock::kReal : Clock::kScaled) * timeScale, firedEvents);
  // Entries added by this Advance are the ones without an owner yet: if the list grew from 3 to 5,
  // the last two become this skeleton's.
  if (firedBy.size() < firedEvents.size()) firedBy.resize(firedEvents.size(), this);
  // Overrides last until the next animation step, so a caller that wants to keep one must set it
  // again after that.
  overrides.clear();
  isPosed = false;
}

void Skeleton::ApplyClip(Name clip, float time) {
  if (const SkeletonClip* found = FindClip(clip)) tracks.Hold(*found, time);
  isPosed = false;
}

Skeleton::BoneOverride* Skeleton::OverrideFor(Name bone) {
  const auto index = asset ? asset->FindBone(bone) : std::nullopt;
  if (!index) return nullptr;
  isPosed = false;
  const auto found = std::ranges::find(overrides, *index, &BoneOverride::bone);
  // One override per bone holds both angle and point. The pointer is good only until another
  // override is added, which may move the list.
  return found != overrides.end() ? &*found : &overrides.emplace_back(BoneOverride{*index});
}

void Skeleton::SetBoneRotation(Name bone, float degrees) {
  if (BoneOverride* change = OverrideFor(bone)) change->angle = degrees;
}

void Skeleton::SetBoneWorldPosition(Name bone, Vec2 point) {
  // Stored in picture space, like the bone matrices, so if the object moves afterwards the point
  // moves with it.
  if (BoneOverride* change = OverrideFor(bone))
    change->point = (object().WorldMatrix() * FigureMatrix()).Inverse() * point;
}

void Skeleton::SetSkins(std::span<const Name> skins) {
  worn.clear();
  // Later skins go to the front and so win in FindWorn. Names that are not found are skipped.
  for (const Name name : skins)
    if (const SkeletonSkin* skin = asset ? asset->FindSkin(name) : nullptr) worn.insert(worn.begin(), skin);
  SetToSetupPose();
}

void Skeleton::SetSkin(Name skin) {
  if (!asset) return;
  // Starts from the default skins again, so a second call replaces the first call's skin and does
  // not add to it.
  std::vector<Name> skins = asset->wears;
  skins.push_back(skin);
  SetSkins(skins);
}

void Skeleton::SetToSetupPose() {
  attachments.clear();
  overrides.clear();
  isPosed = false;
  if (!asset) return;
  for (const SkeletonData::Slot& slot : asset->slots)
    attachments.push_back(FindWorn(static_cast<int>(attachments.size()), slot.attachment));
  onRebuilt.Raise();
}

bool Skeleton::SetAttachment(Name slot, Name attachment) {
  const auto index = asset ? asset->FindSlot(slot) : std::nullopt;
  if (!index) return false;
  const Attachment* found = FindWorn(*index, attachment);
  // An unknown name changes nothing, while an empty one is let through and empties the slot.
  if (!found && !attachment.empty()) return false;
  attachments[*index] = found;
  // Nothing else in the pose depends on the attachment, so one slot is looked up again. If the
  // pose is stale, UpdatePose will do it.
  if (isPosed) shown[*index] = FindShown(*index);
  isBounded = false;
  return true;
}

const Attachment* Skeleton::FindWorn(int slot, Name attachment) const {
  for (const SkeletonSkin* skin : worn)
    for (const Attachment& candidate : skin->attachments)
      if (candidate.slot == slot && candidate.name == attachment) return &candidate;
  return nullptr;
}

const Attachment* Skeleton::FindShown(int slot) const {
  const SlotPose& state = pose.slots[slot];
  if (state.alpha <= 0) return nullptr;
  // The clip's choice comes before the slot's own. If no worn skin has it, the slot shows nothing.
  return state.attachment.empty() ? attachments[slot] : FindWorn(slot, state.attachment);
}

const Attachment* Skeleton::ShownIn(Name slot) const {
  const auto index = asset ? asset->FindSlot(slot) : std::nullopt;
  if (!index) return nullptr;
  UpdatePose();
  return Shown(*index);
}

void Skeleton::UpdatePose() const {
  if (isPosed) return;
  isPosed = true;
  tracks.Evaluate(pose);
  // Angles are changed before the matrices are built, so the bones below turn along.
  for (const BoneOverride& change : overrides)
    if (change.angle) pose.bones[change.bone].angle = *change.angle;

  matrices.resize(pose.bones.size());
  for (std::size_t i = 0; i < matrices.size(); ++i) {
    const int parent = asset->bones[i].parent;
    const Affine local = pose.bones[i].Matrix();
    // The parent's matrix is ready, because parents have lower indices.
    matrices[i] = parent == SkeletonData::kNoParent ? local : matrices[parent] * local;
    // Moves the finished matrix's origin before later bones use it, so children follow the point
    // while the bone's turn and scale stay.
    for (const BoneOverride& change : overrides)
      if (change.point && change.bone == static_cast<int>(i)) matrices[i].origin = *change.point;
  }

  shown.resize(attachments.size());
  for (int slot = 0; slot < std::ssize(attachments); ++slot) shown[slot] = FindShown(slot);
  isBounded = false;
}

Affine Skeleton::FigureMatrix() const {
  // Only x takes scaleX, so a negative value mirrors the figure.
  if (!IsInUi()) return Affine::From({}, 0, {asset->unit * scaleX, asset->unit});
  const Box box = object().LocalBox();
  // In the UI the figure fits the box's height: a box 200 high and a figure 100 high give a scale
  // of 2. The origin goes to the middle of the box's lower edge.
  const float scale = box.size().y / asset->height;
  return Affine::From({box.centre().x, box.min.y}, 0, {scale * scaleX, scale});
}

Box Skeleton::PictureReach() const {
  const float reach = asset->height * kReachInHeights;
  return {{-reach, -reach}, {reach, reach}};
}

Box Skeleton::LocalReach() const { return asset ? FigureMatrix() * PictureReach() : Box{}; }

Affine Skeleton::BoneMatrix(Name bone) const {
  const auto index = asset ? asset->FindBone(bone) : std::nullopt;
  if (!index) return {};
  UpdatePose();
  return FigureMatrix() * matrices[*index];
}

Box Skeleton::LocalBounds() const {
  if (!asset) return {};
  UpdatePose();
  // The cache leaves out FigureMatrix, since the box or scaleX can change without a new pose.
  if (!isBounded) {
    isBounded = true;
    partsBounds.reset();
    for (int slot = 0; slot < std::ssize(attachments); ++slot) {
      const Attachment* part = Shown(slot);
      if (!part) continue;
      const Box box = matrices[asset->slots[slot].bone] * part->place * BoundsOf(part->sprite);
      // Starts from the first part and not from an empty box, which would pull the origin into the
      // bounds.
      partsBounds = partsBounds ? partsBounds->Union(box) : box;
    }
  }
  return FigureMatrix() * partsBounds.value_or(Box{});
}

void Skeleton::Draw(Painter& painter, const Affine& matrix, Color tint) {
  if (!asset || !visible) return;
  const Affine figure = matrix * FigureMatrix();
  // Tested with the fixed reach, which needs no pose, so a figure out of view costs no UpdatePose.
  if (!painter.visibleBox().Overlaps(figure * PictureReach())) return;

  UpdatePose();
  // Read from the attachments and not from what is shown, so a clip that hides the leader does not
  // change the side.
  const Attachment* leader = asset->leadingSlot ? attachments[*asset->leadingSlot] : nullptr;
  const bool isOtherSide = leader && leader->isOtherSide;
  const Color shade = color * tint;
  drawn.clear();
  for (int index = 0; index < std::ssize(attachments); ++index) {
    if (const Attachment* part = Shown(index))
      drawn.push_back({index, part, figure * matrices[asset->slots[index].bone] * part->place});
  }
  if (outlined && outlineWidth > 0) {
    const Color edge = (outlineColor * kOutlineEdgeLight).WithAlpha(outlineColor.a * kOutlineEdgeAlpha);
    // The widest goes first and each later layer covers its middle: with a rim of 2 and an outline
    // of 3 the widths are 6.5, 5 and 2. The shared shift keeps them in line.
    DrawHalo(painter, rim + outlineWidth + kOutlineEdge, {0, rim * kRimLift}, edge * shade);
    DrawHalo(painter, rim + outlineWidth, {0, rim * kRimLift}, outlineColor * shade);
  }
  if (rim > 0) DrawHalo(painter, rim, {0, rim * kRimLift}, (isOtherSide ? asset->otherSideRim : asset->rim) * shade);
  for (const DrawnPart& part : drawn) {
    Color slotShade = shade * asset->slots[part.slot].color;
    slotShade.a *= pose.slots[part.slot].alpha;
    painter.Draw(isOtherSide ? part.shown->recoloured : part.shown->sprite, part.matrix, slotShade);
  }
}

}  // namespace engine

namespace engine {

void Skeleton::DrawHalo(Painter& painter, float width, Vec2 shift, Color shade) {
  // Every part's place first and then the drawing, so that the parts' sums need not wait for one another.
  const Affine lift = Affine::From(shift);
  halos.clear();
  for (const DrawnPart& drawnPart : drawn) {
    if (!asset->slots[drawnPart.slot].halo) continue;
    const Affine& part = drawnPart.matrix;
    const Box box = BoundsOf(drawnPart.shown->sprite);
    const Vec2 size = box.size();
    // The growth happens in the sprite's own space, so the width is divided by the part's scale: 4
    // on a part drawn at double size grows the sprite by 2.
    const float acrossX = part.xAxis.Length(), acrossY = part.yAxis.Length();
    // A flat part would make this or Grown divide by 0.
    if (size.x <= 0 || size.y <= 0 || acrossX <= 0 || acrossY <= 0) continue;
    // The lift is applied last, so it is not turned or scaled with the part. The halo points into
    // `drawn`, which must stay unchanged until the loop below is done.
    halos.push_back({&drawnPart, lift * part * Grown(box.centre(), size, {width / acrossX, width / acrossY})});
  }
  for (const Halo& halo : halos) {
    Color partShade = shade;
    partShade.a *= pose.slots[halo.part->slot].alpha;
    painter.Draw(halo.part->shown->silhouette, halo.matrix, partShade);
  }
}

}  // namespace engine
