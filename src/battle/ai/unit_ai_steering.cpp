// How an Ai moves its unit: to a point, and to its place in the formation.

#include "battle/ai/unit_ai.h"
#include "battle/seam/battlefield.h"
#include "battle/structures/statue.h"
#include "battle/teams/team.h"
#include "platform/core/random.h"

namespace quillmar {
namespace {

using engine::Time;
using engine::Vec2;

constexpr float kArrived = 0.1f;
constexpr float kWallClearance = 0.1f;
constexpr float kLeastSecondsBetweenTurns = 0.5f;
/// Distances along x within which a unit starts to change rows, and to ease off.
constexpr float kChangeRowsWithin = 7;
constexpr float kEaseOffWithin = 0.5f;
constexpr float kNegligible = 0.1f;

constexpr float kLeaderLeadSeconds = 0.5f;
/// Further than this from its slot, a unit only hurries.
constexpr float kStraggling = 4;
/// This near its slot, it does not shuffle after a leader who is being knocked about.
constexpr float kHoldWithin = 0.7f;
constexpr float kLongestHoldSeconds = 5;
constexpr float kLongestRoamSeconds = 7;

// A unit that has not reached its own place cannot lead, or the line would form around someone
// still running in. Nor can one the player steers.
bool CanLead(const Unit* unit) {
  return unit && !unit->IsPlayerControlled() && unit->ai && unit->ai->IsInTheFormation();
}

}  // namespace

void Ai::SetWaypoint(Vec2 point) {
  waypoint = point;
  reachedWaypoint = false;
}

bool Ai::AtWaypoint(Vec2 point) const { return Distance(unit.position().xy(), point) < kArrived; }

void Ai::FaceDirection(int direction) {
  // The time is renewed by each accepted call, even one that keeps the direction, so calls made
  // every step get through about twice a second.
  if (Time::Now() - lastDirectionChangeTime <= kLeastSecondsBetweenTurns) return;
  unit.FaceDirection(direction);
  lastDirectionChangeTime = Time::Now();
}

Vec2 Ai::InFrontOfWall(Vec2 spot) const {
  const float wallX = unit.team->WallX();
  // Multiplying by the direction lets one test serve both sides. For a side advancing left with
  // its wall at 10, a spot at 12 gives -2 and moves to 9.9.
  if ((spot.x - wallX) * Forward() < 0) spot.x = wallX + kWallClearance * Forward();
  return spot;
}

Vec2 Ai::SteeringForce(Vec2 point, bool adjustYEarly) const {
  const Vec2 way = point - unit.position().xy();
  const float gap = std::abs(way.x);
  // Along x the push is full until 0.5 away and then shrinks with the gap, so at 0.2 it is a fifth
  // of runPower and the unit does not overshoot. The row is left alone until x is within 7, unless
  // asked for early.
  return Vec2{gap > kEaseOffWithin ? engine::Sign(way.x) : way.x, adjustYEarly || gap < kChangeRowsWithin ? way.y : 0} *
         unit.runPower;
}

void Ai::RunToTarget(Vec2 point, bool adjustYEarly) {
  const Vec2 force = SteeringForce(point, adjustYEarly);
  const float dx = point.x - unit.position().x;
  if (unit.directionFacing != engine::Sign(dx) && !unit.IsBehindOwnWall()) {
    const bool hasJustTurned = Time::Now() - lastDirectionChangeTime <= DIRECTION_CHANGE_FREQUENCY;
    if (hasJustTurned && force.y < kNegligible && dx < kNegligible) return;
    unit.Run(0, force.y, false);
  }
  unit.Run(force.x, force.y, true);
}

bool Ai::KeepFormation() {
  const Unit* leader = Leader();
  return leader ? Follow(*leader) : GoToWaypoint();
}

const Unit* Ai::Leader() const {
  // A garrisoned unit follows nobody and heads for its own waypoint.
  if (unit.team->stance == Team::Stance::GARRISON) return nullptr;
  // The unit ahead in the same group comes first; the group in front is the fallback when that one
  // is missing, not yet in place or being reaped.
  if (CanLead(unitToFollowInFormation) && !unitToFollowInFormation->isBeingReaped) return unitToFollowInFormation;
  return CanLead(unitToStayBehind) ? unitToStayBehind.get() : nullptr;
}

bool Ai::Follow(const Unit& leader) {
  const Team& team = *unit.team;
  const Vec2 ahead = leader.position().xy();
  const float rowY = Team::GetYPositionFromRow(rowInFormation, unitsInColumn);
  // The line is slanted, so the slot shifts by the difference between the two rows' offsets, which
  // is zero in the leader's own row.
  const float slant = team.GetXOffsetFromY(ahead.x, rowY) - team.GetXOffsetFromY(ahead.x, ahead.y);
  // Half a second of the leader's speed is added so that followers do not trail behind: at speed 2
  // the slot lies 1 further on.
  const Vec2 slot{ahead.x - Formation::ROW_GAP * Forward() + kLeaderLeadSeconds * leader.velocity().x + slant, rowY};
  if (target && AtWaypoint(slot)) FaceDirection(unit.type == UnitType::VURUD ? Forward() : unit.DirectionTo(*target));

  const float gap = std::abs(slot.x - unit.position().x);
  const bool isStraggling = gap >= kStraggling;
  // lastFollowUpdate is renewed only by running, so a unit holds for at most five seconds before
  // it takes another step after its leader.
  const bool holdsPlace =
      gap < kHoldWithin && leader.IsBeingDamaged() && Time::Now() - lastFollowUpdate <= kLongestHoldSeconds;
  // A stunned leader stops followers that are near, but a straggler runs on regardless.
  if (isStraggling || !(leader.IsStunned() || holdsPlace)) {
    RunToTarget(slot, false);
    lastFollowUpdate = Time::Now();
  }
  // A straggler reports false, so Update neither counts it as in formation nor lets it block.
  return !isStraggling;
}

bool Ai::GoToWaypoint() {
  if (AtWaypoint(waypoint)) {
    FaceDirection(Forward());
    return true;
  }
  // A picked unit wanders only on a field without barricades; otherwise it runs straight to its
  // waypoint.
  if (IsBeingUserControlledByPro() && Battlefield::current->barricades.empty()) {
    Roam();
  } else {
    RunToTarget(waypoint, true);
  }
  return false;
}

void Ai::Roam() {
  // Row and delay are drawn anew together, so the row changes at irregular times: a draw of 0.5
  // keeps it for 3.5 seconds. Along x it keeps heading for the enemy statue.
  if (Time::Now() > personalityNextYControlShift) {
    personalityControlledY = Battlefield::YAtDepth(engine::Random::Value());
    personalityNextYControlShift = Time::Now() + kLongestRoamSeconds * engine::Random::Value();
  }
  RunToTarget({unit.team->enemyTeam->statue->position().x, personalityControlledY}, true);
}

}  // namespace quillmar
