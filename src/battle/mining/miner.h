#pragma once

#include <array>
#include <optional>

#include "battle/mining/mine.h"
#include "battle/units/unit.h"

namespace engine {
class Image;
}

namespace quillmar {

class MinerAi;

/// Digs gold from a mine and carries it home to his side's wall.
class Miner : public Unit {
 public:
  bool IsBagFull() const { return goldInBag >= EffectiveBagSize(); }
  bool IsMining() const;
  /// He is getting ready for his first swing.
  bool IsMiningInto() const;
  bool CanMine(const quillmar::Mine& mine) const;
  /// Keeps his pick-axe swinging; call it for as long as he should work.
  void MineGold(quillmar::Mine* mine);
  void MiningInto();
  void DropOffGold();
  /// Leaves the cart standing where it is, and takes it along again.
  void CacheCartPoint();
  void CartFollow() { cartPoint.reset(); }

  /// None before `Init`.
  MinerAi* minerAi() const;
  /// The mine at which his AI has a spot, or none.
  quillmar::Mine* HeldMine() const;

  void Init(Team* side) override;
  void Kill(bool isHeadShot, int dir, bool isSpearHeadShot) override;
  void GetSkinBuff() override;
  void Mine() override;
  bool CanRun() const override;
  void UpdateDrag() override;

  void Describe(engine::Fields& fields) override;
  void OnCreate() override;
  void OnPhysicsStep() override;
  void OnFrame() override;
  void OnLateFrame() override;

  int amountMinedPerHit = 25;
  int bagSize = 100;
  int goldInBag = 0;
  /// The speed of the mining clips.
  float miningRate = 1;
  float userControlledMiningMultiplier = 1.5f;

 private:
  enum MineClip { kMiningInto, kSwing };

  int EffectiveBagSize() const;
  float SwingSpeed() const;
  void ApplyUpgrades();
  void Swing();
  quillmar::Mine* NearestMineWithGold() const;
  void PayTournamentBonus();
  void ShowIncome(int amount) const;
  void UpdateMarkers();

  engine::Name cartBone = "Cart";
  std::optional<engine::Vec2> cartPoint;
  engine::Ref<quillmar::Mine> targetMine;
  std::array<engine::Name, 2> mineAnimations;
  int originalBagSize = 0;
  float originalMiningRate = 0;
  engine::Ref<engine::Object> goldRushParticleEffect;
  /// The fill of his bag, shown while he is selected.
  engine::Ref<engine::Object> goldCollectedBar;
  engine::Ref<engine::Image> goldBar;
};

}  // namespace quillmar
