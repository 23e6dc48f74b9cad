#pragma once

#include "battle/spells/spell.h"

namespace quillmar {

// Spells whose numbers the side's units read while they run.

/// Videvizeves run and strike faster and, on the player's side, harder.
class VidevizeveRage : public Spell {
 public:
  bool AiShouldCast(const Team& side) const override;
  void Describe(engine::Fields& fields) override;

  float videvizeveDamageIncrease = 1.2f;
  float videvizeveAttackSpeedIncrease = 1.5f;

 private:
  void OnCast() override;
};

/// Duzudivas throw a spear, and strike faster and, on the player's side, harder.
class DuzudivaMadness : public Spell {
 public:
  bool AiShouldCast(const Team& side) const override;
  void Describe(engine::Fields& fields) override;

  float duzudivaDamageIncrease = 1.2f;
  float duzudivaAttackSpeedIncrease = 1.5f;

 private:
  void OnCast() override;
};

/// Miners dig faster and carry more.
class MinerGoldRush : public Spell {
 public:
  bool AiShouldCast(const Team& side) const override;
  void Describe(engine::Fields& fields) override;

  /// Fractions added to the usual rate and bag.
  float miningSpeedIncrease = 1;
  float miningBagCapacityIncrease = 1;

 private:
  void OnCast() override;
};

}  // namespace quillmar
