#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace quillmar {

class Miner;

/// A deposit of gold with a spot for one miner on either side.
class Mine : public engine::Component {
 public:
  static constexpr int MAX_MINERS_PER_MINE = 2;
  /// From the mine's centre to a spot.
  static constexpr float MINING_OFFSET = 1.2f;

  /// Fills it and sizes it for the place where it has been put.
  void Initialized();
  bool HasGold() const { return gold > 0; }
  /// Returns what could be taken. An emptied mine disappears.
  int ExtractGold(int amount);

  /// Frees the spots of miners that have died or gone to another mine.
  void UpdateMiners();
  bool HasSpaceForMiner(const Miner* miner);
  /// False when there is no space, or the miner has a spot here already.
  bool ReserveSpotForMiner(Miner* miner);
  void RelinquishSpotForMiner(const Miner* miner);
  bool MinerAlreadyHasSpot(const Miner* miner) const;
  bool IsFirstMiner(const Miner* miner) const;
  /// The first miner stands on its home side, the other beyond.
  engine::Vec3 GetMiningSpotForMiner(const Miner* miner) const;

  void Describe(engine::Fields& fields) override;

  int gold = 2500;
  /// When 0, the template's `gold`.
  int startingGold = 0;

 private:
  float startingScale = 1;
  engine::Ref<engine::Object> goldToScale;
  /// In the order in which they reserved.
  std::vector<engine::Ref<Miner>> miners;
  bool isPlaced = false;
};

}  // namespace quillmar
