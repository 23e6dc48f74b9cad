// Playing a Unit's clips, and reading its state from them.

#include "battle/units/unit.h"
#include "platform/core/log.h"
#include "platform/skeleton/skeleton.h"

namespace quillmar {
namespace {

// The fractions of a clip after which it no longer counts.
constexpr float kMostlyDone = 0.9f;
constexpr float kAllButDone = 0.95f;
// This lies below kAllButDone on purpose: between 85% and 95% of a swing CanAttack already accepts
// the next attack, while IsAttacking(false) still counts the old one.
constexpr float kAttackCloseToFinishing = 0.85f;
// Between these fractions of an attack the unit is committed to its direction.
constexpr float kCommitFrom = 0.4f;
constexpr float kCommitUntil = 0.8f;

/// An overlay lasts while the body's clip is within the overlay's length.
bool IsOverlayFresh(const Unit& unit) {
  // The overlay entry is read without a null check, so callers must first make sure that something
  // plays on the overlay track. With an overlay 1 s long, the result turns false once the body's
  // clip reaches 0.9 s.
  const engine::TrackEntry* body = unit.CurrentEntry();
  return body && body->AnimationTime() < kMostlyDone * unit.CurrentEntry(Unit::kOverlayTrack)->AnimationEnd();
}

/// Whether the entry plays one of the clips in any of the lists.
template <class... Lists>
bool PlaysOneOf(const engine::TrackEntry* entry, const Lists&... lists) {
  if (!entry) return false;
  const engine::Name clip = entry->name();
  // The fold stops at the first list that holds the clip, and an empty list simply counts as no
  // match.
  return ((std::ranges::find(lists, clip) != lists.end()) || ...);
}

// Returns null if the clip is already next in line, so repeated calls do not pile up copies. If
// the skeleton lacks the clip, this is logged and the entry now playing is returned instead.
engine::TrackEntry* QueueOnce(engine::Skeleton& skeleton, int track, engine::Name clip, bool loop, float timeScale) {
  const engine::TrackEntry* next = skeleton.Next(track);
  if (next && next->name() == clip) return nullptr;
  engine::TrackEntry* queued = skeleton.Queue(track, clip, loop);
  if (!queued) {
    engine::LogError("vormsdk: no animation \"{}\" for {}", clip.str(), skeleton.object().Path());
    return skeleton.Current(track);
  }
  engine::TrackEntry* first = skeleton.Next(track);
  (first ? first : queued)->timeScale = timeScale;
  return queued;
}

}  // namespace

// Null has three meanings here: there is no skeleton, the track was cleared, or the clip was
// already playing at this time scale. In the last case the clip runs on undisturbed, which lets
// the per-frame code ask for the same clip again and again. A change of time scale does start it
// afresh.
engine::TrackEntry* Unit::PlayAnimation(engine::Name animation, bool loop, float timeScale, int track, bool playAfter) {
  if (!skeletonAnimation) return nullptr;
  engine::Skeleton& skeleton = *skeletonAnimation;
  if (playAfter) return QueueOnce(skeleton, track, animation, loop, timeScale);

  engine::TrackEntry* current = skeleton.Current(track);
  // An empty name is a request to clear the track; ClearOverlay relies on this.
  if (animation.empty()) {
    if (current) skeleton.ClearTrack(track);
    return nullptr;
  }
  if (current && current->name() == animation && current->timeScale == timeScale) return nullptr;
  engine::TrackEntry* started = skeleton.Play(track, animation, loop);
  // When the clip cannot be started the old entry is handed back, so a non-null result does not
  // prove that the new clip is playing.
  if (!started) return current;
  started->timeScale = timeScale;
  return started;
}

// With no swing under way and nothing queued, the clip is started directly, because PlayAnimation
// would leave a finished attack that is still on the track as it is. For example, a 1 s attack at
// 0.96 s no longer counts as attacking, and the same clip starts again from the beginning. The
// skeleton must exist.
void Unit::PlayAttack(engine::Name clip, float timeScale) {
  if (!IsAttacking() && !skeletonAnimation->Next(kBodyTrack)) {
    if (engine::TrackEntry* started = skeletonAnimation->Play(kBodyTrack, clip, false)) started->timeScale = timeScale;
  } else {
    PlayAnimation(clip, false, timeScale);
  }
}

void Unit::ClearOverlay() { PlayAnimation({}, false, 1, kOverlayTrack); }

void Unit::SetToSetupPose() {
  if (skeletonAnimation) skeletonAnimation->SetToSetupPose();
}

void Unit::CreateRunWithArmsAnimation() {
  // The clip is built once and then kept, from the first run clip alone. Without it RaiseGuard
  // mirrors the whole body clip.
  if (!skeletonAnimation || runAnimations.empty() || basicRunWithOnlyArms) return;
  const engine::SkeletonClip* run = skeletonAnimation->FindClip(runAnimations[0]);
  if (!run) return;
  // The match is case-sensitive and may fall anywhere in the bone's name, so "forearm" counts and
  // "Arm" does not.
  const auto isArm = [](const std::string& bone) { return bone.find("arm") != std::string::npos; };
  basicRunWithOnlyArms = std::make_unique<engine::SkeletonClip>(run->WithBones("RunWithOnlyArms", isArm));
}

// The height above the ground comes from the skeleton but z is the unit's own. The skeleton must
// exist.
engine::Vec3 Unit::BonePosition(engine::Name bone) const {
  return engine::Vec3(skeletonAnimation->BoneWorldPosition(bone), position().z);
}

engine::TrackEntry* Unit::CurrentEntry(int track) const {
  engine::Skeleton* skeleton = skeletonAnimation;
  return skeleton ? skeleton->Current(track) : nullptr;
}

bool Unit::IsPlaying(engine::Name clip, int track) const {
  const engine::TrackEntry* entry = CurrentEntry(track);
  return entry && entry->name() == clip;
}

bool Unit::IsPlaying(const AnimationList& clips, int track) const {
  return !clips.empty() && PlaysOneOf(CurrentEntry(track), clips);
}

// False when the track is empty, so a negated call is true then; pair it with a check of which
// clip plays, as the callers here do. With fraction 0.9 and a 2 s clip, it holds until 1.8 s.
bool Unit::IsBefore(float fraction, int track) const {
  const engine::TrackEntry* entry = CurrentEntry(track);
  return entry && entry->AnimationTime() < fraction * entry->AnimationEnd();
}

bool Unit::IsFalling() const { return IsPlaying(fallAnimations) && IsBefore(kMostlyDone); }

// Running behind a raised guard counts too, so switching between the two lists does not look like
// a stop to UpdateBodyAnimation.
bool Unit::IsRunning() const { return PlaysOneOf(CurrentEntry(), runAnimations, runWhileBlockingAnimations); }

bool Unit::IsInStandAnimation() const { return IsPlaying(standAnimations); }

// A looping idle counts for as long as it plays, a single one until 95% of its length, after which
// a stand clip may replace it.
bool Unit::IsInIdle() const { return IsPlaying(idleAnimations) && (CurrentEntry()->loop || IsBefore(kAllButDone)); }

bool Unit::IsInUnitSelectAnimation() const { return IsPlaying(unitSelectedAnimation) && IsBefore(kMostlyDone); }

// The clip test has to come first, since IsOverlayFresh needs an entry on the overlay track.
bool Unit::IsInBlockAnimation() const { return IsPlaying(blockAnimations, kOverlayTrack) && IsOverlayFresh(*this); }

bool Unit::IsInBlockTransition() const {
  return IsPlaying(neutralAnimationAfterBlocking, kOverlayTrack) && IsOverlayFresh(*this);
}

// Says nothing of progress: an attack that has run out but is still on the track counts, so
// callers add a check of the time.
bool Unit::IsPlayingAnAttack() const {
  return PlaysOneOf(CurrentEntry(), attackAnimations, attackAnimationsSecondLine, attackWhileBlockingAnimations);
}

bool Unit::IsAttacking(bool checkIfCloseToFinishing) const {
  return IsPlayingAnAttack() && IsBefore(checkIfCloseToFinishing ? kAttackCloseToFinishing : kAllButDone);
}

bool Unit::IsAttackingWhileBlocking() const { return IsPlaying(attackWhileBlockingAnimations) && IsBefore(1); }

// For a 2 s attack this holds from 0.8 s up to, but not including, 1.6 s.
bool Unit::IsAtEndOfAttackAnimationAndSoCanNotChangeDirections() const {
  return IsPlayingAnAttack() && !IsBefore(kCommitFrom) && IsBefore(kCommitUntil);
}

bool Unit::MustRunAtFullTimeScale() const { return IsDead() || IsFalling(); }

}  // namespace quillmar
