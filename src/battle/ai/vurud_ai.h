#pragma once

#include "battle/ai/unit_ai.h"

namespace quillmar {

class Vurud;

/// Targets the most wounded ally in reach instead of an enemy.
class VurudAi : public Ai {
 public:
  explicit VurudAi(Vurud& owner);

  void UpdateTarget() override;
  bool CanAttack(const Unit* other) override;
};

}  // namespace quillmar
