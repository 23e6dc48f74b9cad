/*
 * Decides on each update whether a miner carries gold home, works at his mine or acts as a plain
 * unit. The mine is settled first because the choice depends on `currentMine`, which is set only
 * when a mine has accepted his reservation. Carrying home comes before the garrison order, so gold
 * that is due is still delivered.
 */
#include "battle/mining/miner_ai.h"

#include "battle/mining/miner.h"
#include "battle/seam/battlefield.h"
#include "battle/teams/team.h"

namespace quillmar {
namespace {

/// This close to the wall he brings in whatever he carries.
constexpr float kNearHome = 4;
/// A later mine of the list wins unless it is this many times as far as the best so far.
constexpr float kDetour = 1.25f;

}  // namespace

MinerAi::MinerAi(Miner& owner) : Ai(owner), miner(owner) {}

void MinerAi::Update() {
  UpdateMineTarget();
  if (ShouldCarryHome()) {
    CarryHome();
  } else if (currentMine && miner.team->stance != Team::Stance::GARRISON) {
    Work();
  } else {
    ActAsPlainUnit();
  }
}

bool MinerAi::ShouldCarryHome() const {
  return miner.IsBagFull() || (miner.goldInBag > 0 && std::abs(miner.position().x - miner.team->WallX()) < kNearHome);
}

void MinerAi::CarryHome() {
  if (!miner.IsMining()) miner.CartFollow();
  // Home lies against the team's direction, so a direction of 1 gives a force to the left.
  miner.Run(-miner.runPower * static_cast<float>(miner.team->direction), 0, true);
}

void MinerAi::Work() {
  const engine::Vec2 spot = currentMine->GetMiningSpotForMiner(&miner).xy();
  if (AtWaypoint(spot)) {
    if (isAbleToMine) miner.MineGold(currentMine);
  } else if (!currentMine->IsFirstMiner(&miner) || !miner.IsMiningInto()) {
    // He keeps walking until he is at the spot, but a first miner already in his lead-in clip is
    // left to finish it.
    RunToTarget(spot, false);
  }
}

void MinerAi::ActAsPlainUnit() {
  UpdateTarget();
  if (CanAttack(target)) {
    miner.Attack();
  } else if (InAgroRange(target)) {
    RunToTarget(GetTargetAttackSpot(*target), false);
  } else if (!reachedWaypoint) {
    RunToTarget(waypoint, false);
    reachedWaypoint = AtWaypoint(waypoint);
    if (!miner.IsMining()) miner.CartFollow();
  }
}

void MinerAi::UpdateMineTarget() {
  if (currentMine && !currentMine->HasGold()) {
    miner.CartFollow();
    currentMine = nullptr;
  }
  // Until he is within reach he chooses again on each update, so a better mine can still win him
  // over on the way.
  if (currentMine && miner.CanMine(*currentMine)) return;
  Mine* candidate = ChooseMine();
  // Reserving again where he has a spot gives false, which leaves `currentMine` as it was.
  if (candidate && candidate->ReserveSpotForMiner(&miner)) currentMine = candidate;
}

Mine* MinerAi::ChooseMine() const {
  Mine* candidate = nullptr;
  float candidateDistance = 0;
  for (Mine* mine : Battlefield::current->mines) {
    if (!mine->HasGold()) continue;
    const float distance = engine::Distance(mine->object().position().xy(), miner.position().xy());
    // With the best so far 8 away, a later mine at 9 replaces it and one at 10 does not, so the
    // order of the list counts.
    if ((candidate && distance >= kDetour * candidateDistance) || !mine->HasSpaceForMiner(&miner)) continue;
    candidate = mine;
    candidateDistance = distance;
  }
  return candidate;
}

void MinerAi::RunToTarget(engine::Vec2 point, bool adjustYEarly) {
  const engine::Vec2 force = SteeringForce(point, adjustYEarly);
  miner.Run(force.x, force.y, true);
}

}  // namespace quillmar
