/*
 * Adds a single spear throw and a readier shield to the common unit control. The throw is tried
 * before the base Update, which then moves or fights as usual and calls the UpdateBlock below.
 */
#include "battle/ai/duzudiva_ai.h"

#include "battle/units/duzudiva.h"

namespace quillmar {
namespace {

constexpr float kShortestThrow = 3;
constexpr float kLongestThrow = 8;
constexpr float kThrowRowTolerance = 0.5f;

/// Against these a charge beats a careful advance.
bool IsWorthCharging(const Unit& foe) {
  return foe.type == UnitType::ARCHER || foe.type == UnitType::GIANT || foe.type == UnitType::GIANT_BOSS;
}

}  // namespace

DuzudivaAi::DuzudivaAi(Duzudiva& owner) : Ai(owner), duzudiva(owner) {}

void DuzudivaAi::Update() {
  // The permission is spent only when ThrowSpear succeeds, so a refused throw is tried again next
  // step.
  if (canThrowASpear && IsTargetInThrowingRange() && duzudiva.ThrowSpear()) canThrowASpear = false;
  Ai::Update();
}

bool DuzudivaAi::IsTargetInThrowingRange() const {
  if (!target || unit.directionFacing != unit.DirectionTo(*target)) return false;
  const float gap = GapTo(*target);
  return gap > kShortestThrow && gap < kLongestThrow && RowGapTo(*target) < kThrowRowTolerance;
}

void DuzudivaAi::UpdateBlock() {
  // A raised shield would spoil a charge, so it stays down on a run without a target or at these
  // foes.
  if (unit.IsRunning() && (!target || IsWorthCharging(*target))) return;
  if (IsUnderThreat() && !NeedsToRunAway()) unit.Block();
}

}  // namespace quillmar
