#pragma once

#include "battle/ai/unit_ai.h"

namespace quillmar {

class Zadazodo;

/// Summons whenever it can, and blasts from a distance in any row.
class ZadazodoAi : public Ai {
 public:
  explicit ZadazodoAi(Zadazodo& owner);

  void Update() override;
  bool InAgroRange(const Unit* other) override;
  bool CanAttack(const Unit* other) override;

 private:
  Zadazodo& zadazodo;
};

}  // namespace quillmar
