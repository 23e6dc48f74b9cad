/*
 * Steers one archer, on the field or on the wall, through a step of aiming, choosing a target and
 * then shooting, moving up or holding its waypoint. It replaces the base Update, so archers go to
 * their waypoint and do not follow a leader. Aiming starts before the target is in range, so that
 * the bow is ready when CanAttack first allows a shot. The same range, row and wall rules decide
 * both where to stand and when to release.
 */
#include "battle/ai/archer_ai.h"

#include "battle/seam/battlefield.h"
#include "battle/teams/team.h"
#include "battle/units/archer.h"
#include "platform/physics/body.h"

namespace quillmar {
namespace {

using engine::Time;
using engine::Vec2;

/// The aim assumes it, so the "Arrow" template must agree.
constexpr float kArrowSpeed = 15;
/// Added to the flight time when leading a moving target.
constexpr float kDrawSeconds = 1.5f;
constexpr float kAimAheadOfRange = 2;
constexpr float kLeastAimingSeconds = 2;

// The row tolerances narrow from drawing to releasing, so the bow is already being drawn while the
// archer lines up.
constexpr float kDrawRowTolerance = 1;
constexpr float kShotRowTolerance = 0.1f;
constexpr float kDodgingRowTolerance = 0.6f;
constexpr float kDodgingSpeed = 1;
constexpr float kShortestShot = 0.8f;
constexpr float kInPosition = 0.2f;

constexpr float kKiteWithin = 4;
constexpr float kKiteRangeShare = 0.9f;
constexpr float kCorneredWithin = 3;

}  // namespace

ArcherAi::ArcherAi(Archer& owner) : Ai(owner), archer(owner) {}

float ArcherAi::AimAngle(float distance, bool& isAbleToHitTarget, float v) {
  // Solves the level-range equation for the flatter of its two arcs. With gravity -10, distance 10
  // and v 15, pull is -100 and the discriminant 50625 - 10000 = 40625, so the angle is atan2(-100,
  // 225 + 201.6), about -13 degrees. Beyond 22.5 the discriminant turns negative and the target is
  // out of reach.
  const float pull = engine::kGravity.y * distance;
  const float discriminant = v * v * v * v - pull * pull;
  isAbleToHitTarget = discriminant >= 0;
  if (distance == 0 || !isAbleToHitTarget) return 0;
  return std::atan2(pull, v * v + std::sqrt(discriminant)) * engine::kDegreesPerRadian;
}

float ArcherAi::GetRange() const { return archer.isCastleArcher ? archer.castleArcherRange : archer.range; }

// One unit behind the wall: a wall at 10 on a side advancing to the right gives 9.
float ArcherAi::WallPositionX() const { return unit.team->WallX() - Forward(); }

void ArcherAi::Update() {
  if (Battlefield::IsGameCompleted) return;
  // Aiming comes first and so works on the target kept from the last step; UpdateTarget may
  // replace it before the shot is decided.
  const bool hasDrawn = UpdateAiming();
  UpdateTarget();
  if (CanAttack(target)) {
    Shoot(hasDrawn);
  } else if (InAgroRange(target) && (!archer.isCastleArcher || archer.isCastleArcherActivated)) {
    TakePosition();
  } else {
    HoldWaypoint();
  }
}

bool ArcherAi::UpdateAiming() {
  isAiming = ShouldAim(target);
  if (!isAiming) {
    lastNotAimingTime = Time::Now();
    archer.targetAim = 0;
    archer.UnDrawBow();
    return false;
  }

  // The lead covers the flight and the draw. A target 6 away moving at -1 gives (0.4 + 1.5) * -1,
  // so the aim goes 1.9 to the left of it.
  const float lead = (GapTo(*target) / kArrowSpeed + kDrawSeconds) * target->velocity().x;
  bool isInReach = false;
  const float angle = AimAngle(std::abs(target->position().x + lead - unit.position().x), isInReach, kArrowSpeed);
  const int side = unit.DirectionTo(*target);
  archer.Aim(-side * angle);
  unit.FaceDirection(side);

  const bool draws = isInReach && RowGapTo(*target) < kDrawRowTolerance;
  if (draws) {
    archer.DrawBowGradually(1);
  } else {
    archer.UnDrawBow();
  }
  return draws;
}

void ArcherAi::Shoot(bool hasDrawn) {
  if (ShouldKite()) {
    // Backing away comes before releasing, so a skilled player's archer gives up a ready shot when
    // the foe is too near.
    RunToTarget(GetTargetAttackSpot(*target), false);
  } else if (hasDrawn && archer.IsAttacking() && archer.IsBowDrawn() && archer.IsAimed()) {
    archer.ReleaseAttack();
  }
}

void ArcherAi::TakePosition() {
  Vec2 spot = GetTargetAttackSpot(*target);
  if (archer.isCastleArcher) {
    // A castle archer moves without turning towards its run and keeps facing the enemy's side. The
    // others are kept in front of their own wall.
    RunToTargetCastleArcher(spot, false);
    FaceDirection(Forward());
  } else {
    spot = InFrontOfWall(spot);
    RunToTarget(spot, false);
  }
  if (std::abs(spot.x - unit.position().x) < kInPosition) FaceDirection(unit.DirectionTo(*target));
}

void ArcherAi::HoldWaypoint() {
  if (!AtWaypoint(waypoint)) return RunToTarget(waypoint, true);
  if (target) FaceDirection(unit.DirectionTo(*target));
  // Set only on arrival, because units behind do not take this one as a leader before that.
  hasMadeItToFormationAfterSpawn = true;
}

bool ArcherAi::MustHoldFire() {
  return !archer.isCastleArcher && (unit.team->stance == Team::Stance::GARRISON || NeedsToRunAway());
}

bool ArcherAi::ShouldAim(const Unit* other) {
  if (!other) return false;
  // lastNotAimingTime stands still while aiming, so this measures how long the aim has lasted. For
  // its first two seconds it holds even if the target leaves the range, which stops the bow from
  // flickering at the edge.
  if (isAiming && Time::Now() - lastNotAimingTime < kLeastAimingSeconds) return true;
  return !MustHoldFire() && GapTo(*other) < GetRange() + kAimAheadOfRange;
}

bool ArcherAi::InAgroRange(const Unit* other) { return other && !MustHoldFire() && GapTo(*other) < GetRange(); }

bool ArcherAi::CanAttack(const Unit* other) {
  if (!InAgroRange(other) || GapTo(*other) < kShortestShot) return false;
  const bool isInPlace = archer.isCastleArcher ? archer.isCastleArcherActivated &&
                                                     std::abs(unit.position().x - WallPositionX()) < kInPosition
                                               : !unit.IsBehindOwnWall();
  // A target changing rows faster than 1 would hardly ever be within 0.1, so it is allowed 0.6.
  // Barricades skip the row test.
  const float rowTolerance = std::abs(other->velocity().y) > kDodgingSpeed ? kDodgingRowTolerance : kShotRowTolerance;
  return isInPlace && (other->type == UnitType::BARRICADE || RowGapTo(*other) < rowTolerance);
}

bool ArcherAi::ShouldKite() const {
  if (!target || !IsBeingUserControlledByPro()) return false;
  if (std::abs(unit.position().x - unit.team->WallX()) < kCorneredWithin) return false;
  const float gap = GapTo(*target);
  // With a range of 10, an archer that is reloading backs away from a foe at 8 but not at 9.5;
  // within 4 it backs away even when loaded. The spot it heads for is 9 from the foe.
  return gap < kKiteWithin || (archer.IsReloading() && gap < archer.range * kKiteRangeShare);
}

Vec2 ArcherAi::GetTargetAttackSpot(const Unit& other) {
  if (archer.isCastleArcher) return {WallPositionX(), other.position().y};
  const float y = (other.type == UnitType::BARRICADE ? unit : other).position().y;
  if (ShouldKite()) return {other.position().x + other.DirectionTo(unit) * GetRange() * kKiteRangeShare, y};
  return {RangedSpotX(other, GetRange()), y};
}

void ArcherAi::RunToTarget(Vec2 point, bool adjustYEarly) {
  const Vec2 force = SteeringForce(point, adjustYEarly);
  unit.Run(force.x, force.y, true);
}

void ArcherAi::RunToTargetCastleArcher(Vec2 point, bool adjustYEarly) {
  const Vec2 force = SteeringForce(point, adjustYEarly);
  unit.Run(force.x, force.y, false);
}

float ArcherAi::AiDistance(const Unit& other) const {
  return WeightedDistance(other, Team::GetYPositionFromRow(rowInFormation, unitsInColumn), 1);
}

}  // namespace quillmar
