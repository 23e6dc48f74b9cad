#pragma once

#include "battle/ai/unit_ai.h"

namespace quillmar {

class Duzudiva;

/// Adds the spear throw, and raises the shield even on the move.
class DuzudivaAi : public Ai {
 public:
  explicit DuzudivaAi(Duzudiva& owner);

  void EnableASingleSpearThrow() { canThrowASpear = true; }

  void Update() override;
  void UpdateBlock() override;

  bool canThrowASpear = false;

 private:
  bool IsTargetInThrowingRange() const;

  Duzudiva& duzudiva;
};

}  // namespace quillmar
