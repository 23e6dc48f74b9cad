/*
 * Makes one decision per update: refresh the target, pounce if the distance fits, then attack,
 * close in, or walk on toward the enemy statue. Update does not call the base version, so it has
 * to call UpdateTarget itself. The overrides for agro range and attack spot tell ranged zombies
 * from the others, and two kinds weigh targets in their own way.
 */
#include "battle/ai/zombie_ai.h"

#include "battle/structures/statue.h"
#include "battle/teams/team.h"
#include "battle/units/zombie.h"

namespace quillmar {
namespace {

using engine::Vec2;

constexpr float kPounceLength = 3;
constexpr float kPounceTolerance = 0.5f;
constexpr float kPounceRowTolerance = 0.3f;
constexpr float kPounceLeadSeconds = 1.2f;
constexpr float kPouncePowerPerUnit = 40;

constexpr float kRangedAgroShare = 0.7f;
/// How far the front line looks to a zombie that hunts archers and miners.
constexpr float kPassedOverWeight = 20;

}  // namespace

ZombieAi::ZombieAi(Zombie& owner) : Ai(owner), zombie(owner) {}

void ZombieAi::Update() {
  UpdateTarget();
  if (target && zombie.canPounce && !zombie.isInCrawlMode) ConsiderPounce();
  // Both this test and InAgroRange are false for a null target, so the last branch also serves
  // when there is nothing to fight.
  if (CanAttack(target)) {
    unit.Attack();
    unit.ReleaseAttack();
  } else if (InAgroRange(target)) {
    CloseIn();
  } else {
    FaceDirection(Forward());
    // Takes only x from the statue and keeps the zombie's own row.
    RunToTarget({unit.team->enemyTeam->statue->position().x, unit.position().y}, false);
  }
}

void ZombieAi::ConsiderPounce() {
  const float way = GetTargetAttackSpot(*target).x + kPounceLeadSeconds * target->velocity().x - unit.position().x;
  // `way` is signed, so a target behind the zombie fails. Facing right, it must lie between 2.5
  // and 3.5; at 3 the pounce gets a power of 120.
  if (std::abs(way - kPounceLength * unit.directionFacing) >= kPounceTolerance) return;
  if (RowGapTo(*target) >= kPounceRowTolerance) return;
  zombie.pouncePower = kPouncePowerPerUnit * std::abs(way);
  zombie.PounceAttack();
}

void ZombieAi::CloseIn() {
  const Vec2 spot = InFrontOfWall(GetTargetAttackSpot(*target));
  const bool isThere = Distance(unit.position().xy(), spot) < kAtAttackSpot;
  // A ranged zombie faces its target even while it walks; the others turn to it only once they
  // have arrived.
  if (isThere || zombie.isRangedZombie) FaceDirection(unit.DirectionTo(*target));
  RunToTarget(spot, false);
}

// Covers null as well, so callers may dereference `other` once this returns false.
bool ZombieAi::Ignores(const Unit* other) const {
  return !other || (other->type == UnitType::BARRICADE && unit.PassesBarricades());
}

bool ZombieAi::InAgroRange(const Unit* other) {
  const float range = zombie.isRangedZombie ? kRangedAgroShare * unit.attackRange : AGRO_RANGE;
  return !Ignores(other) && IsLessThanAhead(*other, range);
}

bool ZombieAi::CanAttack(const Unit* other) {
  if (Ignores(other) || unit.IsBehindOwnWall()) return false;
  if (!IsWithinReach(*other, unit.attackRange * unit.attackRangeMultiplier)) return false;
  // Only a summoner has to share the target's row, and not even he for a barricade.
  return !zombie.isSummoner || RowGapTo(*other) < kSameRow || other->type == UnitType::BARRICADE;
}

Vec2 ZombieAi::GetTargetAttackSpot(const Unit& other) {
  if (!zombie.isRangedZombie) return Ai::GetTargetAttackSpot(other);
  return {RangedSpotX(other, unit.attackRange), other.position().y};
}

float ZombieAi::AiDistance(const Unit& other) const {
  // To these two kinds a soldier 2 ahead counts as 40, farther than a miner 10 ahead, who counts
  // as 30. Archers keep their usual weight.
  const bool isHunter = unit.prefabType == UnitType::ZOMBIE_RUNNER || unit.prefabType == UnitType::ZOMBIE_NOVU;
  const bool isPassedOver = isHunter && other.IsMilitaryUnit() && other.type != UnitType::ARCHER;
  return WeightedDistance(other, formationY, isPassedOver ? kPassedOverWeight : KindWeight(other));
}

}  // namespace quillmar
