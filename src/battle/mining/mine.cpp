/*
 * Holds a mine's gold and the list of miners who have a spot at it. Until Initialized has run, no
 * spot can be reserved. Stale holders are pruned whenever space is checked or a spot is given up,
 * so the list may be out of date in between.
 */
#include "battle/mining/mine.h"

#include "battle/mining/miner.h"
#include "battle/seam/battlefield.h"
#include "battle/teams/team.h"

namespace quillmar {
namespace {

const bool kRegistered = engine::Register<Mine>();

constexpr float kMineScale = 1.3f;

}  // namespace

void Mine::Initialized() {
  Battlefield::SetRenderLayer(object());
  // The first run without a set amount takes the current gold as the full load; later runs refill
  // to it.
  if (startingGold == 0) startingGold = gold;
  gold = startingGold;
  goldToScale->SetLocalScale(startingScale);
  miners.clear();
  isPlaced = true;
  object().SetLocalScale(Battlefield::BattlefieldScale(object().position().y) * kMineScale);
}

int Mine::ExtractGold(int amount) {
  // Asking for 50 when 30 are left gives 30, and a negative amount gives 0.
  const int taken = std::clamp(amount, 0, gold);
  if (taken == 0) return 0;
  gold -= taken;
  goldToScale->SetLocalScale(static_cast<float>(gold) / static_cast<float>(startingGold) * startingScale);
  if (gold == 0) object().SetActive(false);
  return taken;
}

void Mine::UpdateMiners() {
  // A miner whose HeldMine is not this mine loses its spot at the next check, even if it has only
  // just reserved one.
  std::erase_if(miners, [this](const Miner* miner) { return !miner || miner->IsDead() || miner->HeldMine() != this; });
}

bool Mine::HasSpaceForMiner(const Miner* miner) {
  if (!isPlaced) return false;
  UpdateMiners();
  // A full mine still has space for a miner that already holds a spot, though ReserveSpotForMiner
  // won't list it twice.
  return std::ssize(miners) < MAX_MINERS_PER_MINE || MinerAlreadyHasSpot(miner);
}

bool Mine::ReserveSpotForMiner(Miner* miner) {
  if (!HasSpaceForMiner(miner) || MinerAlreadyHasSpot(miner)) return false;
  miners.emplace_back(miner);
  return true;
}

void Mine::RelinquishSpotForMiner(const Miner* miner) {
  UpdateMiners();
  std::erase_if(miners, [miner](const Miner* holder) { return holder == miner; });
}

bool Mine::MinerAlreadyHasSpot(const Miner* miner) const {
  return std::ranges::any_of(miners, [miner](const Miner* holder) { return holder == miner; });
}

bool Mine::IsFirstMiner(const Miner* miner) const { return !miners.empty() && miners.front() == miner; }

engine::Vec3 Mine::GetMiningSpotForMiner(const Miner* miner) const {
  // The longest-standing holder works on one side and the others on the opposite one. When it
  // leaves, the next in line becomes first and its spot changes sides.
  const float beyond = MINING_OFFSET * static_cast<float>(miner->team->direction);
  return object().position() + engine::Vec3(IsFirstMiner(miner) ? -beyond : beyond, 0, 0);
}

void Mine::Describe(engine::Fields& fields) {
  fields("gold", gold)("startingGold", startingGold)("goldToScale", goldToScale);
}

}  // namespace quillmar
