/*
 * Decides each step whether a unit strikes, closes in or keeps its place, in that order. The
 * target and the formation fields are shared with the steering half of the class and with the
 * team, which fills in rows, columns and leaders. Guarding comes last and is skipped for a unit
 * still on its way to its place. NeedsToRunAway remembers its last answer, so calling it also
 * changes state.
 */
#include "battle/ai/unit_ai.h"

#include "battle/seam/battlefield.h"
#include "battle/seam/level_rules.h"
#include "battle/teams/personality.h"
#include "battle/teams/team.h"
#include "platform/core/random.h"

namespace quillmar {
namespace {

using engine::Time;

constexpr float kMostSafetyOffset = 3;
constexpr float kThreatDistance = 13;
constexpr float kProjectileThreatSeconds = 5;

/// How far from its castle a defender may stray, and how far back it must come once it has.
constexpr float kDefendLimit = 21;
constexpr float kGoldRushLimitPastLine = 7;
constexpr float kRetreatDepth = 4;

}  // namespace

Ai::Ai(Unit& unit) : unit(unit), safetyOffset(kMostSafetyOffset * engine::Random::Value()) {}

void Ai::Update() {
  if (Battlefield::IsGameCompleted || unit.IsFrozen()) return;
  UpdateTarget();
  if (CanAttack(target)) {
    unit.Attack();
    unit.ReleaseAttack();
  } else if (ShouldApproach()) {
    Approach();
  } else if (!KeepFormation()) {
    // A unit still travelling is not marked as in formation, so others do not line up behind it
    // yet.
    return;
  }
  hasMadeItToFormationAfterSpawn = true;
  UpdateBlock();
}

bool Ai::ShouldApproach() {
  if (!InAgroRange(target)) return false;
  // Units behind the front hold their place, except that any of them goes for a statue and column
  // 1 also goes for a giant.
  return isAtFrontOfFormation || target->type == UnitType::STATUE ||
         (target->type == UnitType::GIANT && colInFormation == 1);
}

void Ai::Approach() {
  const engine::Vec2 spot = InFrontOfWall(GetTargetAttackSpot(*target));
  // The position is read before the run order, so the turn is judged from where the step began.
  const engine::Vec2 here = unit.position().xy();
  RunToTarget(spot, false);
  if (Distance(here, spot) < kAtAttackSpot) FaceDirection(spot.x >= here.x ? 1 : -1);
}

void Ai::UpdateBlock() {
  if (!unit.IsAttacking() && !unit.IsRunning() && IsUnderThreat() && !NeedsToRunAway()) unit.Block();
}

bool Ai::IsUnderThreat() const {
  const Team& enemy = *unit.team->enemyTeam;
  const bool isUnderFire = Time::Now() - enemy.lastProjectileLaunchTime < kProjectileThreatSeconds;
  if (unit.team->stance == Team::Stance::DEFEND && isUnderFire) return true;
  // The random offset widens the distance of 13 by a different amount for each unit.
  return enemy.mostForwardUnit && GapTo(*enemy.mostForwardUnit) < safetyOffset + kThreatDistance;
}

bool Ai::NeedsToRunAway() {
  if (unit.IsPlayerControlled()) return false;
  const Team& team = *unit.team;
  if (team.stance == Team::Stance::GARRISON && unit.formationGroup != FormationGroup::GIANTS) return true;
  // Leaving the defence or being selected also clears the memory, so the next retreat starts from
  // the full limit.
  if (team.stance != Team::Stance::DEFEND || unit.IsSelectedByTeam()) return neededToRunAway = false;

  const float castleX = team.CastleX();
  float limit = kDefendLimit;
  if (LevelRules::current->goldDistrubtionType == GOLD_DISTRIBUTION_TYPE::GOLD_RUSH) {
    limit = std::abs(castleX - team.GetDefendPositionX()) + kGoldRushLimitPastLine;
  }
  // Two limits stop a unit from wavering at the edge: it turns back beyond 21 and keeps going
  // until it is within 17. At 18 the answer therefore depends on which way it came.
  if (neededToRunAway) limit -= kRetreatDepth;
  return neededToRunAway = (unit.position().x - castleX) * team.direction > limit;
}

bool Ai::IsBeingUserControlledByPro() const {
  if (!unit.IsSelectedByTeam()) return false;
  const LevelRules& level = *LevelRules::current;
  return level.GetGameType() == GAME_TYPE::TOURNAMENT && level.personality &&
         level.personality->userControlSkill > Personality::UserControlSkill::NORMAL;
}

int Ai::Forward() const { return unit.team->direction; }

}  // namespace quillmar
