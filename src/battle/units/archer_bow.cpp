// An Archer's shot: drawing, aiming, releasing, and the arrow.

#include "battle/control/archer_controls.h"
#include "battle/effects/arrow.h"
#include "battle/pools/asset_cache.h"
#include "battle/teams/team.h"
#include "battle/units/archer.h"
#include "battle/units/unit_support.h"
#include "platform/core/random.h"
#include "platform/skeleton/skeleton.h"

namespace quillmar {
namespace {

using engine::Time;
namespace Random = engine::Random;

const engine::Name kShootingStance = "Idle_Attack_Foot";
const engine::Name kAimBone = "Body_3", kBowHandBone = "Hand_L";
const engine::Name kArrow = "Arrow";

// Times within the bow's clip.
constexpr float kFullyDrawnTime = 0.46f;
constexpr float kReleaseTime = 0.575f;
constexpr float kLoweredTime = 0.98f;

// Each easing is the share of the remaining gap closed by one call: from 0 towards 1, 0.2 gives
// 0.2, then 0.36, and IsBowDrawn turns true after 21 calls.
constexpr float kDrawEasing = 0.2f;
constexpr float kEarlyDrawEasing = 0.06f;
constexpr float kEarlyDrawUntil = 0.5f;
constexpr float kLeastDrawPower = 0.3f;
constexpr float kFullDrawPower = 0.99f;
constexpr float kWalkAfterReleaseSeconds = 1;

constexpr float kDrawnAimEasing = 0.1f;
constexpr float kRestingAimEasing = 0.05f;
constexpr float kFollowThroughSeconds = 0.5f;
constexpr float kAimedWithinDegrees = 3;
constexpr float kAimSpread = 0.1f;

constexpr float kCritFactor = 1.6f;
constexpr float kAvatarFactor = 1.3f;

constexpr SoundCue kBowCue{1, SoundCue::kOnScreen, 200, MixerGroup::DUCK2};

}  // namespace

bool Archer::IsAttacking(bool /*checkIfCloseToFinishing*/) const {
  return IsPlaying(attackAnimations, kOverlayTrack) && IsBefore(1, kOverlayTrack);
}

void Archer::PlayBow(float fromTime, float timeScale) {
  engine::TrackEntry* bow = skeletonAnimation->Play(kOverlayTrack, Random::Pick(attackAnimations), false);
  if (!bow) return;
  bow->trackTime = fromTime;
  bow->timeScale = timeScale;
}

void Archer::Attack() {
  if (IsAttacking() || IsStunned() || IsDead()) return;
  PlaySound("DrawBow", position(), kBowCue);
  hasReleased = hasShot = false;
  drawPower = 0;
  PlayBow(0, 0);  // held still: the draw power poses it
  PlayAnimation(kShootingStance, true);
}

void Archer::DrawBow(float power) { EaseDraw(power, kDrawEasing); }

void Archer::DrawBowGradually(float power) {
  EaseDraw(power, drawPower < kEarlyDrawUntil ? kEarlyDrawEasing : kDrawEasing);
}

void Archer::EaseDraw(float power, float easing) {
  // The first call only starts the attack, and the power begins to rise with the next one. After
  // the release, calls do nothing until the clip ends and a new attack can start.
  if (!IsAttacking()) return Attack();
  if (hasReleased) return;
  drawPower = engine::Mix(drawPower, power, easing);
  SetArcherDrawBack(drawPower);
}

bool Archer::IsBowDrawn() const { return drawPower > kFullDrawPower; }

void Archer::UnDrawBow() {
  // A shot released but not yet loosed can still be called off here: with both flags set, the
  // clip's Hit event passes without an arrow.
  if (!IsAttacking() || (hasReleased && hasShot)) return;
  PlayBow(kLoweredTime, 1);
  hasReleased = hasShot = true;
  drawPower = 0;
}

void Archer::ReleaseAttack() {
  if (hasReleased) return;
  if (drawPower < kLeastDrawPower) return UnDrawBow();
  PlaySound("ShootBow", position(), kBowCue);
  PlayBow(kReleaseTime, 1);
  timeReleased = Time::Now();
  hasReleased = true;
  // The side is fixed now, so turning before the Hit event does not send the arrow the other way.
  directionToShootArrow = directionFacing;
  delayShooting = kWalkAfterReleaseSeconds;
}

void Archer::Hit() {
  if (!hasReleased || hasShot) return;
  hasShot = true;
  SpawnArrow();
}

void Archer::SpawnArrow() {
  delayShooting = 0;
  Arrow& arrow = AssetCache::GetEffect<Arrow>(kArrow);
  // Fetching the damage also rolls for a critical hit, so isCritFlag must be read after it.
  arrow.damage = GetAttackDamage();
  arrow.isCrit = isCritFlag;
  arrow.team = team;
  arrow.launchY = position().y;
  if (isCastleArcher) arrow.Ignite();
  skeletonAnimation->SetBoneRotation(kAimBone, currentAim);  // events come before this frame's aim
  arrow.object().SetPosition(BonePosition(kBowHandBone));

  // The spread is a share of the angle: an aim of 30 degrees flies between 27 and 33, and a level
  // aim does not stray.
  const engine::Vec2 way = engine::Vec2::FromDegrees(currentAim * Random::Range(1 - kAimSpread, 1 + kAimSpread));
  arrow.Init({way.x * directionToShootArrow, way.y}, drawPower, this);
  ArcherControls::OfferToFollow(*this, arrow.object());
  team->lastProjectileLaunchTime = Time::Now();
}

bool Archer::IsCriticalHit() { return isCritFlag = !isCastleArcher && Random::Value() <= critChance; }

// Rolls anew and overwrites isCritFlag on each call, so call it once per arrow. The fraction is
// dropped before the avatar's factor: a critical 17 gives 27.2, then 27, then 35.1, rounded to 35.
int Archer::GetAttackDamage() {
  const float fieldDamage = IsCriticalHit() ? attackDamage * kCritFactor : attackDamage;
  const int damage = static_cast<int>(std::floor(isCastleArcher ? castleArcherAttackDamage : fieldDamage));
  const bool isFavoured = IsPlayerControlled() && IsTournamentAvatar(TournamentData::AvatarType::RARERODE);
  return isFavoured ? engine::RoundToInt(damage * kAvatarFactor) : damage;
}

// Keeps the aim relative to the facing: -20 while facing left is stored as 20. SpawnArrow mirrors
// only x, so a positive aim points up on both sides.
void Archer::Aim(float angle) { targetAim = directionFacing > 0 ? angle : -angle; }

bool Archer::IsAimed() const { return std::abs(targetAim - currentAim) < kAimedWithinDegrees; }

void Archer::OnLateFrame() {
  if (IsDrawingBowBack()) {
    // The power picks the moment of the clip: 0.5 shows time 0.23 and 1 shows 0.46, short of the
    // release at 0.575.
    skeletonAnimation->ApplyClip(Random::Pick(attackAnimations), drawPower * kFullyDrawnTime);
    shouldDrawBow = false;
  }
  UpdateAim();
}

void Archer::UpdateAim() {
  if (IsStunned()) return ClearOverlay();
  // For the first half second after a release neither easing runs, so the aim holds still. While
  // drawing later than that, both run, and each frame leaves 0.9 * 0.95, or 0.855, of the gap.
  if (!hasReleased) currentAim = engine::Mix(currentAim, targetAim, kDrawnAimEasing);
  if (Time::Now() - timeReleased > kFollowThroughSeconds) {
    currentAim = engine::Mix(currentAim, targetAim, kRestingAimEasing);
  }
  skeletonAnimation->SetBoneRotation(kAimBone, currentAim);
}

}  // namespace quillmar
