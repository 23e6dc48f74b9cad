// How an Ai picks its target, and where and when it attacks it.

#include <limits>

#include "battle/ai/unit_ai.h"
#include "battle/seam/battlefield.h"
#include "battle/structures/barricade.h"
#include "battle/teams/team.h"
#include "platform/core/random.h"

namespace quillmar {
namespace {

using engine::Sign;
using engine::Vec2;

// While the unit has no target or has it in agro range, a candidate must look this many times
// nearer to replace it. With the current target at 12, the candidate must come in under 10, which
// stops flipping between near equals.
constexpr float kEngagedSwitchFactor = 1.2f;
constexpr float kRowWeight = 10;
// Stretches only the distance along x: a statue 10 ahead in the same row counts as 150 away.
constexpr float kStatueWeight = 15;
constexpr float kMinerWeight = 3;
/// The unit that a persona has picked goes for wizards and archers. These scale the squared distance.
constexpr float kPersonaWizardBias = 0.4f;
constexpr float kPersonaArcherBias = 0.5f;

constexpr float kChaseLeadSeconds = 0.8f;
constexpr float kAttackSpotShare = 0.7f;
constexpr float kFleeingSpeed = 1;
constexpr float kFleeingReachShare = 0.25f;
/// A skilled persona's unit strikes only from the ideal spot.
constexpr float kProReachShare = 0.15f;
constexpr float kProSameRow = 0.1f;

constexpr float kShootingGap = 3;
constexpr float kLeastShootingGap = 0.9f;

// A unit without a rigidbody never counts as moving away.
bool IsMovingAwayFrom(const Unit& mover, const Unit& from) {
  return mover.rigidbody2d && Sign(mover.velocity().x) == from.DirectionTo(mover);
}

}  // namespace

// Tests one random enemy per call instead of scanning them all, so a near target emerges over
// repeated calls. Stale targets are dropped first, or the distance of a dead or garrisoned one
// could hold off a live candidate.
void Ai::UpdateTarget() {
  const Team& enemy = *unit.team->enemyTeam;
  if (target && (target->IsDead() || target->IsGarrisoned() || target->team != &enemy)) target = nullptr;

  const float current = target ? AiDistance(*target) : std::numeric_limits<float>::max();
  const float factor = SwitchFactor();
  if (!enemy.units.empty()) {
    Unit* probe = engine::Random::Pick(enemy.units);
    if (!probe->IsDead() && !probe->IsGarrisoned() && current > factor * AiDistance(*probe)) target = probe;
  }
  if (TargetsBarricades()) ConsiderBarricades();
}

float Ai::SwitchFactor() { return !target || InAgroRange(target) ? kEngagedSwitchFactor : 1; }

bool Ai::TargetsBarricades() const { return unit.team->stance == Team::Stance::ATTACK; }

// Each barricade accepted becomes the target that the next must beat, so the loop settles on the
// nearest one on that side. `!target` must be tested first, because the lambda dereferences the
// target.
void Ai::ConsiderBarricades() {
  for (Barricade* barricade : Battlefield::current->barricades) {
    const auto isInTheWay = [&] {
      return GapTo(*barricade) < GapTo(*target) && unit.DirectionTo(*barricade) == unit.DirectionTo(*target);
    };
    if (!target || isInTheWay()) target = barricade;
  }
}

float Ai::AiDistance(const Unit& other) const {
  const float distance = WeightedDistance(other, formationY, KindWeight(other));
  if (!unit.IsSelectedByTeam() || !unit.IsEnemy()) return distance;
  // The bias is meant for squared distances and this one is plain, hence the root: a wizard at 10
  // counts as about 6.3.
  if (other.type == UnitType::ZADAZODO) return distance * std::sqrt(kPersonaWizardBias);
  if (other.type == UnitType::ARCHER) return distance * std::sqrt(kPersonaArcherBias);
  return distance;
}

// Rows are measured from `rowY`, for which callers pass the formation row, not from where the unit
// stands. With an x weight of 1, an enemy 3 ahead and 0.4 off that row lies at (3, 4) and so
// counts as 5 away.
float Ai::WeightedDistance(const Unit& other, float rowY, float xWeight) const {
  const engine::Vec3 there = other.position();
  return Vec2{(there.x - unit.position().x) * xWeight, (there.y - rowY) * kRowWeight}.Length();
}

float Ai::KindWeight(const Unit& other) {
  if (other.type == UnitType::STATUE) return kStatueWeight;
  return other.IsMilitaryUnit() ? 1 : kMinerWeight;
}

bool Ai::InAgroRange(const Unit* other) { return other && !NeedsToRunAway() && IsLessThanAhead(*other, AGRO_RANGE); }

// Signed on purpose: an enemy behind the unit gives a negative number and passes for any positive
// range.
bool Ai::IsLessThanAhead(const Unit& other, float range) const {
  return (other.position().x - unit.position().x) * Forward() < range;
}

// The spot lies short of the target on the unit's own side. From x = 0, with a range of 2 and a
// multiplier of 1, a target standing at 10 gives 10 - 1.4 = 8.6. The lead for a departing target
// is added first, so that the side is judged from where it will be.
Vec2 Ai::GetTargetAttackSpot(const Unit& other) {
  const Vec2 here = unit.position().xy();
  Vec2 spot = other.position().xy();
  if (IsMovingAwayFrom(other, unit)) spot.x += kChaseLeadSeconds * other.velocity().x;
  spot.x += unit.attackRangeMultiplier * Sign(here.x - spot.x) * unit.attackRange * kAttackSpotShare;
  if (other.type == UnitType::BARRICADE) spot.y = here.y;
  return spot;
}

// Stands still while the gap is between 0.9 and `range`. Otherwise, or behind the own wall, it
// picks the point 3 short of the target, which also makes a shooter who is too close back off.
float Ai::RangedSpotX(const Unit& other, float range) const {
  const float gap = GapTo(other);
  if (gap < range && gap > kLeastShootingGap && !unit.IsBehindOwnWall()) return unit.position().x;
  return other.position().x + kShootingGap * other.DirectionTo(unit);
}

bool Ai::CanAttack(const Unit* other) {
  if (!other || NeedsToRunAway() || unit.IsBehindOwnWall()) return false;
  // The multiplier applies to the ordinary range only, not to that of the second line.
  const float reach = colInFormation == 1 ? unit.attackRangeSecondLine : unit.attackRange * unit.attackRangeMultiplier;
  if (IsBeingUserControlledByPro()) {
    const Vec2 offset = GetTargetAttackSpot(*other) - unit.position().xy();
    return std::abs(offset.x) < kProReachShare * reach && std::abs(offset.y) < kProSameRow;
  }
  return IsWithinReach(*other, reach) && (RowGapTo(*other) < kSameRow || other->type == UnitType::BARRICADE);
}

bool Ai::IsWithinReach(const Unit& other, float reach) const {
  float x = other.position().x;
  // Measures to the near face of the barricade, not to its centre.
  if (other.type == UnitType::BARRICADE) x -= Unit::kBarricadeHalfWidth * Forward();
  // A target that outruns the unit shortens the reach to a quarter, so the unit keeps chasing
  // instead of striking at air.
  const bool isFleeing = std::abs(other.velocity().x) > kFleeingSpeed && IsMovingAwayFrom(other, unit);
  return std::abs(x - unit.position().x) < reach * (isFleeing ? kFleeingReachShare : kStrikingShare);
}

}  // namespace quillmar
