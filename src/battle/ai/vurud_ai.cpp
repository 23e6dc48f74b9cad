/*
 * Turns the targeting of Ai toward the unit's own team. Each call compares one random ally with
 * the current target by the share of health left, and the attack test accepts only wounded allies
 * in range.
 */
#include "battle/ai/vurud_ai.h"

#include <limits>

#include "battle/teams/team.h"
#include "battle/units/vurud.h"
#include "platform/core/random.h"

namespace quillmar {
namespace {

bool NeedsHealing(const Unit& unit) { return !unit.IsDead() && !unit.IsGarrisoned() && unit.health != unit.maxHealth; }
float HealthRatio(const Unit& unit) { return unit.health / unit.maxHealth; }

}  // namespace

VurudAi::VurudAi(Vurud& owner) : Ai(owner) {}

void VurudAi::UpdateTarget() {
  // A target that is back at full health is let go, which frees the unit for the next ally.
  if (target && (target->team != unit.team || !NeedsHealing(*target))) target = nullptr;

  const float current = target ? HealthRatio(*target) : std::numeric_limits<float>::max();
  // With the factor at 1.2, a target at 0.6 of its health gives way only to an ally below 0.5.
  const float factor = SwitchFactor();
  if (unit.team->units.empty()) return;
  Unit* ally = engine::Random::Pick(unit.team->units);
  const bool canHelp = NeedsHealing(*ally) && ally->type != UnitType::STATUE && GapTo(*ally) < unit.attackRange;
  if (canHelp && current > factor * HealthRatio(*ally)) target = ally;
}

bool VurudAi::CanAttack(const Unit* other) {
  return other && other->team == unit.team && other->health < other->maxHealth && !NeedsToRunAway() &&
         GapTo(*other) < unit.attackRange;
}

}  // namespace quillmar
