#pragma once

#include "battle/ai/unit_ai.h"

namespace quillmar {

class Zombie;

/// Keeps no formation and never retreats: it walks on toward the enemy statue and attacks what it meets.
class ZombieAi : public Ai {
 public:
  explicit ZombieAi(Zombie& owner);

  void Update() override;
  bool NeedsToRunAway() override { return false; }
  engine::Vec2 GetTargetAttackSpot(const Unit& other) override;
  bool InAgroRange(const Unit* other) override;
  bool CanAttack(const Unit* other) override;
  float AiDistance(const Unit& other) const override;

 private:
  bool TargetsBarricades() const override { return true; }
  void ConsiderPounce();
  void CloseIn();
  bool Ignores(const Unit* other) const;

  Zombie& zombie;
};

}  // namespace quillmar
