/*
 * Checks for a running leap before each ordinary Ai update. The leap starts only if it would end
 * almost exactly at the target's attack spot, in nearly the same row.
 */
#include "battle/ai/videvizeve_ai.h"

#include "battle/units/videvizeve.h"

namespace quillmar {
namespace {

constexpr int kLastLeapingColumn = 1;
constexpr float kLeastLeapSpeed = 2;
constexpr float kTargetLeadSeconds = 0.8f;
constexpr float kLandingTolerance = 0.05f;
constexpr float kLeapRowTolerance = 0.3f;

}  // namespace

VidevizeveAi::VidevizeveAi(Videvizeve& owner) : Ai(owner), videvizeve(owner) {}

void VidevizeveAi::Update() {
  if (ShouldLeap()) videvizeve.JumpAttack();
  Ai::Update();
}

/// When the attack spot lies where one more second of running would carry him.
bool VidevizeveAi::ShouldLeap() {
  const float speed = unit.velocity().x;
  // Column and target are tested first, since the lines below dereference the target.
  if (colInFormation > kLastLeapingColumn || !target || std::abs(speed) <= kLeastLeapSpeed) return false;
  const float landing = GetTargetAttackSpot(*target).x + kTargetLeadSeconds * target->velocity().x;
  // From x = 0 at speed 5, the landing point must lie between 4.95 and 5.05.
  return std::abs(landing - (unit.position().x + speed)) < kLandingTolerance && RowGapTo(*target) < kLeapRowTolerance;
}

}  // namespace quillmar
