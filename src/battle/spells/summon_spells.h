#pragma once

#include "battle/spells/spell.h"

namespace quillmar {

// Spells that bring units at once. They count toward the population, but are not limited by it.

/// A guard of elite spearmen and archers.
class SummonElite : public Spell {
  void OnCast() override;
};

/// The giants' leader.
class SummonGiant : public Spell {
  void OnCast() override;
};

/// The golden spearman.
class SummonGoldenDuzudiva : public Spell {
  void OnCast() override;
};

/// A healer.
class SpawnVurud : public Spell {
  void OnCast() override;
};

}  // namespace quillmar
